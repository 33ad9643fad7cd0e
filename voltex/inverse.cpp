#include "voltex/inverse.h"

#include "shell/float_range.h"

#include <cmath>

namespace voltex {

namespace {

constexpr double tolerance = 1e-6;

InverseResult diverged(int steps) {
    InverseResult result;
    result.steps = steps;
    result.converged = false;
    return result;
}

} // namespace

InverseSlope inverseSlope(const ThermocoupleType& type, EmfLimits limits) {
    const float span = limits.high - limits.low;
    return {(type.highLimit - type.lowLimit) / span, span / 10};
}

InverseResult temperatureFromEmf(const ThermocoupleType& type, EmfLimits limits, double x) {
    InverseResult result;
    result.outOfRange = selectSubRange(type, 0).outOfRange;
    if (x == 0) return result;
    if (!std::isfinite(x)) return diverged(0);
    const double slope = inverseSlope(type, limits).slope;
    double e = 0;
    int n = 0;
    float t = 0;
    while (std::fabs(e / x - 1) > tolerance && n < maxInverseSteps) {
        const double next = static_cast<double>(t) - slope * (e - x);
        if (!shell::fitsFloat(next)) return diverged(n + 1);
        t = static_cast<float>(next);
        result.outOfRange = selectSubRange(type, t).outOfRange;
        e = emfFromTemperature(type, t);
        ++n;
        if (!std::isfinite(e)) return diverged(n);
    }
    result.t = t;
    result.steps = n;
    result.converged = n < maxInverseSteps;
    return result;
}

} // namespace voltex
