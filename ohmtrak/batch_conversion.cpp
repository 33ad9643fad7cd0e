/*
 * Converts one value at a time between temperature and resistance, and supplies the column
 * headings and refusal text that go with it. The direction given at construction decides which
 * way: convert picks the matching conversion, and columns names the fields in the same order of
 * input, result and sensitivity. The model works in Celsius, so the scale is applied on the way in
 * or on the way out. The conversions change no member, so one row does not affect the next.
 */
#include "ohmtrak/batch_conversion.h"

#include "ohmtrak/prt_conversions.h"
#include "shell/float_range.h"

namespace ohmtrak {

namespace {

constexpr int resistanceDecimals = 3;  // 0.001 ohm
constexpr int temperatureDecimals = 3; // 0.001 degree
constexpr int sensitivityDecimals = 5; // 0.00001 ohm per degree

// Callers deal with Invalid before they come here, since this would turn it into Ok.
shell::BatchStatus statusOf(shell::RangeCheck check) {
    return check == shell::RangeCheck::OutOfRange ? shell::BatchStatus::OutOfRange
                                                  : shell::BatchStatus::Ok;
}

} // namespace

OhmtrakBatch::OhmtrakBatch(const PrtModel& model, const shell::TemperatureScale& scale,
                           const shell::ScaleUnit& unit, shell::CalculationDirection direction)
    : model_(model), scale_(scale), unit_(unit), direction_(direction) {}

shell::BatchColumns OhmtrakBatch::columns() const {
    const shell::BatchColumn temperature{shell::temperatureHeading(unit_), temperatureDecimals};
    const shell::BatchColumn resistance{"resistance (\xCE\xA9)", resistanceDecimals};
    const shell::BatchColumn sensitivity{"sensitivity (\xCE\xA9/" + std::string(unit_.symbol) + ")",
                                         sensitivityDecimals};
    if (direction_ == shell::CalculationDirection::FromTemperature)
        return {temperature, resistance, sensitivity};
    return {resistance, temperature, sensitivity};
}

double OhmtrakBatch::ohmsPerDegree(float celsius) const {
    // The model's slope is per degree Celsius: where a unit's degree is 5/9 of that, 0.36 ohm
    // becomes 0.2 ohm.
    return resistanceSlope(model_, celsius) * unit_.celsiusPerDegree;
}

shell::BatchConversion OhmtrakBatch::fromTemperature(double x) const {
    // Beyond the float range the value becomes an infinity, which the range test rejects.
    const float typed = shell::toFloat(x);
    const float celsius = scale_.conversion.toCelsius(typed);
    const ResistanceAnswer answer = resistanceForTemperature(model_, celsius);
    if (answer.check == shell::RangeCheck::Invalid) return {shell::BatchStatus::Invalid, typed};
    // A value that is merely out of range still gets its result, with a status that says so. The
    // input handed back is typed, not x, because that is the number actually converted.
    return {statusOf(answer.check), typed, answer.r, ohmsPerDegree(celsius)};
}

shell::BatchConversion OhmtrakBatch::toTemperature(double x) const {
    const PrtTemperatureAnswer answer = temperatureForResistance(model_, x);
    if (answer.check == shell::RangeCheck::Invalid) return {shell::BatchStatus::Invalid, x};
    // The slope needs the Celsius answer, not the one converted to the chosen scale.
    return {statusOf(answer.check), x, scale_.conversion.fromCelsius(answer.t),
            ohmsPerDegree(answer.t)};
}

shell::BatchConversion OhmtrakBatch::convert(double x) const {
    return direction_ == shell::CalculationDirection::FromTemperature ? fromTemperature(x)
                                                                      : toTemperature(x);
}

std::string OhmtrakBatch::refusalText() const {
    // The last literal is split before the C, a hex digit that would otherwise be read into the
    // escape.
    const std::string range = "the thermometer's range, " +
                              shell::plainNumberText(model_.lowestTemperature) + " to " +
                              shell::plainNumberText(model_.highestTemperature) +
                              " \xC2\xB0"
                              "C";
    if (direction_ == shell::CalculationDirection::FromTemperature)
        return "invalid input: too far outside " + range;
    return "invalid input: no temperature of " + range + " gives this resistance";
}

} // namespace ohmtrak
