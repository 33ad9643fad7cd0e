#include "voltex/inverse.h"

#include "shell/fixed_slope_inverse.h"

namespace voltex {

float inverseSlope(const ThermocoupleType& type, EmfLimits limits) {
    const float span = limits.high - limits.low;
    return (type.highLimit - type.lowLimit) / span;
}

InverseResult temperatureFromEmf(const ThermocoupleType& type, EmfLimits limits, double x) {
    InverseResult result;
    if (x != 0) {
        const double slope = inverseSlope(type, limits);
        const shell::FixedSlopeSolution solution = shell::solveFixedSlope(
            x, 0, [&type](float t) { return emfFromTemperature(type, t); },
            [slope](double error) { return slope * error; });
        result.t = solution.t;
        result.steps = solution.steps;
        result.converged = solution.converged;
    }
    result.outOfRange = selectSubRange(type, result.t).outOfRange;
    return result;
}

} // namespace voltex
