#pragma once
// The platinum resistance thermometer: the Callendar-Van Dusen equation scaled by the nominal
// resistance at 0 degrees Celsius, and its inverse by a fixed-slope iteration.
#include "ohmtrak/coefficient_sets.h"
#include "shell/fixed_slope_inverse.h"

namespace ohmtrak {

struct PrtModel {
    CoefficientSet coefficients = ownCoefficientSet();
    float nominalResistance = 100;  // ohms at 0 degC (a Pt100)
    float lowestTemperature = -200; // degC
    float highestTemperature = 850; // degC
};

namespace detail {

// R(t) for t <= 0 degC. A call, not inline: the C term and the cube's test would take the
// registers of the path above 0 degC, which most values take.
double resistanceAtOrBelowZero(const PrtModel& model, float t);

} // namespace detail

// R(t) = R0 * (1 + A*t + B*t^2 + C*(t - 100)*t^3), in double precision, C only for t <= 0.
// Inline: the tables, the command line and the inverse's iteration call it for every value.
inline double resistanceFromTemperature(const PrtModel& model, float t) {
    if (t > 0) return model.nominalResistance * detail::ratioWithoutC(model.coefficients.values, t);
    return detail::resistanceAtOrBelowZero(model, t);
}

// The resistances at the two temperature limits, as the nearest floats (an infinity beyond).
struct ResistanceLimits {
    float lowest = 0;
    float highest = 0;
};
ResistanceLimits resistanceLimits(const PrtModel& model);

using InverseResult = shell::FixedSlopeSolution; // t in degC

// The shell's fixed-slope iteration: starts at 0 degC and corrects t by (R(t) - r) / (A * R0)
// until R(t) is within one part per million of r, then takes one step with the curve's own
// slope at t, so that t is right to a thousandth of a degree. Fails at once for r = 0 or
// R0 = 0, where the relative test or the correction has nothing to divide by.
InverseResult temperatureFromResistance(const PrtModel& model, double r);

} // namespace ohmtrak
