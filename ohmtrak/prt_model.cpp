#include "ohmtrak/prt_model.h"

#include "shell/float_range.h"

#include <cmath>

namespace ohmtrak {

double resistanceFromTemperature(const PrtModel& model, float t) {
    const double td = t;
    const CoefficientSet& set = model.coefficients;
    const double c = td > 0 ? 0.0 : static_cast<double>(set.c);
    double sum = set.a * td + 1.0;
    sum = sum + set.b * std::pow(td, 2);
    sum = sum + c * (td - 100) * std::pow(td, 3);
    return model.nominalResistance * sum;
}

ResistanceLimits resistanceLimits(const PrtModel& model) {
    return {shell::toFloat(resistanceFromTemperature(model, model.lowestTemperature)),
            shell::toFloat(resistanceFromTemperature(model, model.highestTemperature))};
}

InverseResult temperatureFromResistance(const PrtModel& model, double r) {
    const double slope = static_cast<double>(model.coefficients.a) * model.nominalResistance;
    if (slope == 0 || !std::isfinite(slope)) return {};
    return shell::solveFixedSlope(
        r, model.nominalResistance,
        [&model](float t) { return resistanceFromTemperature(model, t); },
        [slope](double error) { return error / slope; });
}

} // namespace ohmtrak
