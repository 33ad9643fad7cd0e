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

namespace {

bool withinTolerance(double resistance, double r) {
    return !(std::abs(resistance / r - 1) > relativeTolerance);
}

} // namespace

InverseResult temperatureFromResistance(const PrtModel& model, double r) {
    const double slope = static_cast<double>(model.coefficients.a) * model.nominalResistance;
    InverseResult result;
    if (r == 0 || slope == 0 || !std::isfinite(r) || !std::isfinite(slope)) return result;
    float t = 0;
    double resistance = model.nominalResistance;
    int count = 0;
    while (!withinTolerance(resistance, r) && count < correctionLimit) {
        t = shell::toFloat(t - (resistance - r) / slope);
        resistance = resistanceFromTemperature(model, t);
        ++count;
    }
    result.temperature = t;
    result.corrections = count;
    result.converged = count < correctionLimit && std::isfinite(t) && std::isfinite(resistance);
    return result;
}

} // namespace ohmtrak
