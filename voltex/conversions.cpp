/*
 * Converts between temperature and EMF for a measuring junction against a reference junction.
 * JunctionForward subtracts the reference junction's own EMF from the reference function;
 * JunctionInverse adds the same offset back before it looks for the temperature. Both choose the
 * IPTS-68 or the ITS-90 functions when they are constructed, so a later change to the Voltex does
 * not reach them. The free functions at the end build one such object for a single value.
 */
#include "voltex/conversions.h"

#include "shell/input_range.h"
#include "voltex/exact_inverse.h"
#include "voltex/inverse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace voltex {

namespace {

// The inverse of the ITS-90 type at a row of the table, built once when first needed.
const ExactInverse& its90Inverse(int row) {
    // A function-local static: the first call builds the inverses of all types, later calls only
    // index them. Building one probes the slope at thousands of points, too much to repeat for
    // each value. They stand in the order of its90Types(), which row must follow.
    static const std::vector<ExactInverse> inverses = [] {
        std::vector<ExactInverse> all;
        for (const ThermocoupleType& type : its90Types()) all.emplace_back(type);
        return all;
    }();
    return inverses.at(static_cast<std::size_t>(row));
}

// The EMF of the reference junction itself: 0 at 0 degrees under both standards (every type's
// function is exactly 0 there), so that case costs nothing.
double junctionOffset(const Voltex& voltex) {
    if (voltex.referenceJunction == 0) return 0;
    const ThermocoupleType& type = voltex.current();
    if (voltex.standard == Standard::Its90) return exactEmf(type, voltex.referenceJunction);
    return emfFromTemperature(type, voltex.referenceJunction);
}

// IPTS-68 EMFs iterated on together, at most.
constexpr std::size_t inverseGroup = 64;

// Field by field, not as a whole: a stream writes one for every value, and an answer built
// whole on the stack first is read back before its parts have settled.
void setAnswer(TemperatureAnswer& answer, const InverseResult& result) {
    // A result that did not converge leaves t at 0 and outOfRange false, so refused has to be
    // looked at first.
    answer.refused = !result.converged;
    answer.t = result.converged ? result.t : 0;
    answer.outOfRange = result.converged && result.outOfRange;
}

} // namespace

JunctionForward::JunctionForward(const Voltex& voltex)
    : type_(&voltex.current()), its90_(voltex.standard == Standard::Its90),
      offset_(junctionOffset(voltex)) {}

double JunctionForward::emf(float celsius) const {
    if (its90_) return exactEmf(*type_, celsius) - offset_;
    return emfFromTemperature(*type_, celsius) - offset_;
}

EmfAnswer JunctionForward::checkedEmf(float celsius) const {
    const shell::RangeCheck check = shell::checkRange<float>(
        celsius, type_->lowLimit, type_->highLimit, temperatureMarginDivisor);
    // The default answer is Invalid with an EMF of 0, and the reference function is not evaluated.
    if (check == shell::RangeCheck::Invalid) return {};
    return {check, emf(celsius)};
}

EmfLimits JunctionForward::limits() const {
    return {static_cast<float>(emf(type_->lowLimit)), static_cast<float>(emf(type_->highLimit))};
}

// Members are initialised in the order of their declaration: shown_ needs forward_, and accepted_
// needs shown_. shown_ has the junction's offset taken off, while limits_ has not, because the
// iteration runs on the bare reference function.
JunctionInverse::JunctionInverse(const Voltex& voltex)
    : forward_(voltex), its90_(voltex.standard == Standard::Its90), row_(voltex.currentType),
      shown_(forward_.limits()), accepted_(shown_.low, shown_.high, emfMarginDivisor),
      limits_(emfLimits(forward_.type())) {}

bool JunctionInverse::beyondMargin(double emf) const {
    return !accepted_.accepts(emf);
}

TemperatureAnswer JunctionInverse::ipts68(double emf) const {
    if (beyondMargin(emf)) return {true};
    TemperatureAnswer answer;
    // The margin is checked on the EMF as given, but the function is inverted at the sum: 0.004 V
    // with an offset of 0.001 V looks for E(t) = 0.005 V.
    setAnswer(answer, temperatureFromEmf(forward_.type(), limits_, emf + forward_.offset()));
    return answer;
}

// Works in groups so that the buffers can stay on the stack: 150 values go as 64, 64 and 22. In
// each group the accepted EMFs are packed together, and places remembers the index each came from.
void JunctionInverse::ipts68s(std::span<const double> emfs,
                              std::span<TemperatureAnswer> answers) const {
    for (std::size_t start = 0; start < emfs.size(); start += inverseGroup) {
        const std::size_t count = std::min(inverseGroup, emfs.size() - start);
        std::array<double, inverseGroup> accepted{};
        std::array<std::size_t, inverseGroup> places{};
        std::size_t n = 0;
        for (std::size_t i = start; i < start + count; ++i) {
            if (beyondMargin(emfs[i])) {
                answers[i] = {true};
                continue;
            }
            accepted[n] = emfs[i] + forward_.offset();
            places[n++] = i;
        }
        std::array<InverseResult, inverseGroup> results{};
        temperaturesFromEmfs(forward_.type(), limits_, {accepted.data(), n}, {results.data(), n});
        // Puts each result back at its own index; the refused ones between them were already
        // written above.
        for (std::size_t j = 0; j < n; ++j) setAnswer(answers[places[j]], results[j]);
    }
}

TemperatureAnswer JunctionInverse::its90(double emf) const {
    const ThermocoupleType& type = forward_.type();
    // No margin check is needed first, as the inverse returns nothing for an EMF outside the span
    // it covers.
    const std::optional<double> t = its90Inverse(row_).temperature(emf + forward_.offset());
    if (!t) return {true};
    const float celsius = static_cast<float>(*t);
    // The inverse also covers a margin beyond the type's limits, so a temperature found there is
    // given but flagged.
    return {false, celsius, celsius < type.lowLimit || celsius > type.highLimit};
}

TemperatureAnswer JunctionInverse::temperature(double emf) const {
    return its90_ ? its90(emf) : ipts68(emf);
}

void JunctionInverse::temperatures(std::span<const double> emfs,
                                   std::span<TemperatureAnswer> answers) const {
    if (!its90_) {
        ipts68s(emfs, answers);
        return;
    }
    for (std::size_t i = 0; i < emfs.size(); ++i) answers[i] = its90(emfs[i]);
}

float typedCelsius(const shell::TemperatureScale& scale, double x) {
    return shell::fitsFloat(x) ? scale.conversion.toCelsius(static_cast<float>(x)) : NAN;
}

EmfAnswer emfForTemperature(const Voltex& voltex, float celsius) {
    return JunctionForward(voltex).checkedEmf(celsius);
}

double junctionEmf(const Voltex& voltex, float celsius) {
    return JunctionForward(voltex).emf(celsius);
}

EmfLimits junctionEmfLimits(const Voltex& voltex) {
    return JunctionForward(voltex).limits();
}

TemperatureAnswer temperatureFromJunctionEmf(const Voltex& voltex, double emf) {
    return JunctionInverse(voltex).temperature(emf);
}

} // namespace voltex
