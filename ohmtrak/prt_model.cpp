#include "ohmtrak/prt_model.h"

#include "shell/float_range.h"

#include <cmath>

namespace ohmtrak {

double detail::resistanceAtOrBelowZero(const PrtModel& model, float t) {
    return model.nominalResistance * floatRatioAtOrBelowZero(model.coefficients.values, t);
}

ResistanceLimits resistanceLimits(const PrtModel& model) {
    return {shell::toFloat(resistanceFromTemperature(model, model.lowestTemperature)),
            shell::toFloat(resistanceFromTemperature(model, model.highestTemperature))};
}

namespace {

// The iteration stops within one part per million of r, which near 850 degC is up to 1.3
// thousandths of a degree; one step with the curve's own slope at t brings t to within the
// resolution of a float.
float refined(const PrtModel& model, float t, double r) {
    const double slopeHere =
        model.nominalResistance * floatRatioSlope(model.coefficients.values, t);
    if (!(slopeHere > 0)) return t;
    const double better = t - (resistanceFromTemperature(model, t) - r) / slopeHere;
    return shell::fitsFloat(better) ? static_cast<float>(better) : t;
}

} // namespace

InverseResult temperatureFromResistance(const PrtModel& model, double r) {
    const double slope = model.coefficients.values.a * model.nominalResistance;
    if (slope == 0 || !std::isfinite(slope)) return {};
    InverseResult inverse = shell::solveFixedSlope(
        r, model.nominalResistance,
        [&model](float t) { return resistanceFromTemperature(model, t); },
        [slope](double error) { return error / slope; });
    if (inverse.converged) inverse.t = refined(model, inverse.t, r);
    return inverse;
}

} // namespace ohmtrak
