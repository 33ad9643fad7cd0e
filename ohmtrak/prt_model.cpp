#include "ohmtrak/prt_model.h"

#include "ohmtrak/callendar_van_dusen.h"
#include "shell/float_range.h"

#include <cmath>

namespace ohmtrak {

double resistanceFromTemperature(const PrtModel& model, float t) {
    return model.nominalResistance * resistanceRatio(model.coefficients.values, t);
}

ResistanceLimits resistanceLimits(const PrtModel& model) {
    return {shell::toFloat(resistanceFromTemperature(model, model.lowestTemperature)),
            shell::toFloat(resistanceFromTemperature(model, model.highestTemperature))};
}

InverseResult temperatureFromResistance(const PrtModel& model, double r) {
    const double slope = model.coefficients.values.a * model.nominalResistance;
    if (slope == 0 || !std::isfinite(slope)) return {};
    return shell::solveFixedSlope(
        r, model.nominalResistance,
        [&model](float t) { return resistanceFromTemperature(model, t); },
        [slope](double error) { return error / slope; });
}

} // namespace ohmtrak
