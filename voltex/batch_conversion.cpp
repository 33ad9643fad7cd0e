/*
 * Turns input values into batch rows that hold a status, the value as given, the result and the
 * sensitivity at that point. The direction given at construction picks the path: temperatures are
 * checked and converted one at a time, while EMFs go through the inverse in groups and then have
 * their slopes worked out in pairs. Single and grouped EMFs both end in temperatureRow, so the
 * units and the handling of refusals are the same for both.
 */
#include "voltex/batch_conversion.h"

#include "voltex/exact_emf.h"

#include <algorithm>
#include <array>

namespace voltex {

namespace {

constexpr double millivolts = 1e3;
constexpr double microvolts = 1e6;
constexpr int emfDecimals = 4;          // 0.1 microvolt
constexpr int temperatureDecimals = 3;  // 0.001 degree
constexpr int sensitivityDecimals = 3;  // 0.001 microvolt per degree
constexpr std::size_t answerGroup = 64; // EMFs whose temperatures are found together

shell::BatchStatus statusOf(bool outOfRange) {
    return outOfRange ? shell::BatchStatus::OutOfRange : shell::BatchStatus::Ok;
}

} // namespace

VoltexBatch::VoltexBatch(const Voltex& voltex, const shell::TemperatureScale& scale,
                         const shell::ScaleUnit& unit, shell::CalculationDirection direction)
    : voltex_(voltex), forward_(voltex), inverse_(voltex), scale_(scale), unit_(unit),
      direction_(direction) {}

// The order must match the values in the rows: the input first, then the result, then the
// sensitivity.
shell::BatchColumns VoltexBatch::columns() const {
    const shell::BatchColumn temperature{shell::temperatureHeading(unit_), temperatureDecimals};
    const shell::BatchColumn emf{"emf (mV)", emfDecimals};
    const shell::BatchColumn sensitivity{
        "sensitivity (\xC2\xB5V/" + std::string(unit_.symbol) + ")", sensitivityDecimals};
    if (direction_ == shell::CalculationDirection::FromTemperature)
        return {temperature, emf, sensitivity};
    return {emf, temperature, sensitivity};
}

// Scales the slope to one degree of the chosen unit. At 40 microvolts per degree Celsius, a
// Fahrenheit degree, being 5/9 as large, gives about 22.2.
double VoltexBatch::microvoltsPerDegree(double voltsPerCelsius) const {
    return voltsPerCelsius * microvolts * unit_.celsiusPerDegree;
}

// The reference junction plays no part here: it shifts the EMF by a constant, which leaves the
// slope unchanged.
double VoltexBatch::slopeAt(float celsius) const {
    return exactEmfAndSlope(forward_.type(), celsius).slope;
}

// Fills one slope for each answer, taking two temperatures per evaluation where both are usable. A
// refused answer gets 0, which temperatureRow never reads.
void VoltexBatch::slopesAt(std::span<const TemperatureAnswer> answers,
                           std::span<double> slopes) const {
    std::size_t i = 0;
    // Testing i + 1 against the size, and not i against size - 1, keeps an empty span from
    // wrapping round.
    for (; i + 1 < answers.size(); i += 2) {
        // A refused answer has no temperature to evaluate, so a pair containing one is handled
        // singly.
        if (answers[i].refused || answers[i + 1].refused) {
            slopes[i] = answers[i].refused ? 0 : slopeAt(answers[i].t);
            slopes[i + 1] = answers[i + 1].refused ? 0 : slopeAt(answers[i + 1].t);
            continue;
        }
        EmfAndSlope first;
        EmfAndSlope second;
        exactEmfsAndSlopes(forward_.type(), answers[i].t, answers[i + 1].t, first, second);
        slopes[i] = first.slope;
        slopes[i + 1] = second.slope;
    }
    // With an odd count the last answer has no partner and is left for here.
    if (i < answers.size()) slopes[i] = answers[i].refused ? 0 : slopeAt(answers[i].t);
}

shell::BatchConversion VoltexBatch::fromTemperature(double x) const {
    const float celsius = typedCelsius(scale_, x);
    const EmfAnswer answer = forward_.checkedEmf(celsius);
    // The row repeats the input as a float, the precision the calculator works in, and not the
    // double that was passed.
    const double typed = shell::toFloat(x);
    // Returns before the slope is worked out; an invalid row carries only its status and input. A
    // value merely out of range still gets its result, marked as such.
    if (answer.check == shell::RangeCheck::Invalid) return {shell::BatchStatus::Invalid, typed};
    return {statusOf(answer.check == shell::RangeCheck::OutOfRange), typed, answer.emf * millivolts,
            microvoltsPerDegree(slopeAt(celsius))};
}

shell::BatchConversion VoltexBatch::toTemperature(double x) const {
    const TemperatureAnswer answer = inverse_.temperature(x);
    return temperatureRow(x, answer, answer.refused ? 0 : slopeAt(answer.t));
}

shell::BatchConversion VoltexBatch::temperatureRow(double x, const TemperatureAnswer& answer,
                                                   double voltsPerCelsius) const {
    // EMFs come in as volts and are shown in millivolts, on refused rows too.
    if (answer.refused) return {shell::BatchStatus::Invalid, x * millivolts};
    return {statusOf(answer.outOfRange), x * millivolts, scale_.conversion.fromCelsius(answer.t),
            microvoltsPerDegree(voltsPerCelsius)};
}

shell::BatchConversion VoltexBatch::convert(double x) const {
    return direction_ == shell::CalculationDirection::FromTemperature ? fromTemperature(x)
                                                                      : toTemperature(x);
}

void VoltexBatch::convertAll(std::span<const double> xs,
                             std::span<shell::BatchConversion> conversions) const {
    if (direction_ == shell::CalculationDirection::FromTemperature) {
        // The qualified name calls the base class's version; without it this function would call
        // itself without end.
        BatchConverter::convertAll(xs, conversions);
        return;
    }
    for (std::size_t start = 0; start < xs.size(); start += answerGroup) {
        // The last group may be short: 150 values are taken as 64, 64 and 22. Only the first count
        // entries of the two arrays are used.
        const std::size_t count = std::min(answerGroup, xs.size() - start);
        std::array<TemperatureAnswer, answerGroup> answers{};
        inverse_.temperatures(xs.subspan(start, count), {answers.data(), count});
        std::array<double, answerGroup> slopes{};
        slopesAt({answers.data(), count}, {slopes.data(), count});
        for (std::size_t i = 0; i < count; ++i)
            conversions[start + i] = temperatureRow(xs[start + i], answers[i], slopes[i]);
    }
}

std::string VoltexBatch::refusalText() const {
    const ThermocoupleType& type = voltex_.current();
    const char* standard = voltex_.standard == Standard::Its90 ? "ITS-90" : "IPTS-68";
    // The limits are in Celsius whatever scale the columns use. The degree sign's bytes stand in a
    // literal of their own because a C straight after them would be read as another digit of the
    // hex escape.
    const std::string range = "type " + type.letter + " (" + standard + ", " +
                              shell::plainNumberText(type.lowLimit) + " to " +
                              shell::plainNumberText(type.highLimit) +
                              " \xC2\xB0"
                              "C)";
    if (direction_ == shell::CalculationDirection::FromTemperature)
        return "invalid input: too far outside the range of " + range;
    return "invalid input: no temperature of " + range + " gives this EMF";
}

} // namespace voltex
