#include "voltex/conversions.h"

#include "shell/input_range.h"
#include "voltex/exact_inverse.h"
#include "voltex/inverse.h"

#include <cmath>
#include <vector>

namespace voltex {

namespace {

bool its90(const Voltex& voltex) {
    return voltex.standard == Standard::Its90;
}

// The inverse of the ITS-90 type at a row of the table, built once when first needed.
const ExactInverse& its90Inverse(int row) {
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
    if (its90(voltex)) return exactEmf(type, voltex.referenceJunction);
    return emfFromTemperature(type, voltex.referenceJunction);
}

TemperatureAnswer ipts68Temperature(const Voltex& voltex, double emf) {
    const ThermocoupleType& type = voltex.current();
    const EmfLimits shown = junctionEmfLimits(voltex);
    const EmfLimits limits = emfLimits(type);
    if (shell::checkRange<float>(emf, shown.low, shown.high, emfMarginDivisor) ==
        shell::RangeCheck::Invalid)
        return {true};
    const InverseResult result = temperatureFromEmf(type, limits, emf + junctionOffset(voltex));
    if (!result.converged) return {true};
    return {false, result.t, result.outOfRange};
}

TemperatureAnswer its90Temperature(const Voltex& voltex, double emf) {
    const ThermocoupleType& type = voltex.current();
    const std::optional<double> t =
        its90Inverse(voltex.currentType).temperature(emf + junctionOffset(voltex));
    if (!t) return {true};
    const float celsius = static_cast<float>(*t);
    return {false, celsius, celsius < type.lowLimit || celsius > type.highLimit};
}

} // namespace

float typedCelsius(const shell::TemperatureScale& scale, double x) {
    return shell::fitsFloat(x) ? scale.conversion.toCelsius(static_cast<float>(x)) : NAN;
}

EmfAnswer emfForTemperature(const Voltex& voltex, float celsius) {
    const ThermocoupleType& type = voltex.current();
    const shell::RangeCheck check =
        shell::checkRange<float>(celsius, type.lowLimit, type.highLimit, temperatureMarginDivisor);
    if (check == shell::RangeCheck::Invalid) return {};
    return {check, junctionEmf(voltex, celsius)};
}

double junctionEmf(const Voltex& voltex, float celsius) {
    const ThermocoupleType& type = voltex.current();
    if (its90(voltex)) return exactEmf(type, celsius) - junctionOffset(voltex);
    return emfFromTemperature(type, celsius) - junctionOffset(voltex);
}

EmfLimits junctionEmfLimits(const Voltex& voltex) {
    const ThermocoupleType& type = voltex.current();
    return {static_cast<float>(junctionEmf(voltex, type.lowLimit)),
            static_cast<float>(junctionEmf(voltex, type.highLimit))};
}

TemperatureAnswer temperatureFromJunctionEmf(const Voltex& voltex, double emf) {
    return its90(voltex) ? its90Temperature(voltex, emf) : ipts68Temperature(voltex, emf);
}

} // namespace voltex
