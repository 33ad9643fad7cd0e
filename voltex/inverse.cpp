#include "voltex/inverse.h"

#include "shell/fixed_slope_inverse.h"

#include <cstddef>

namespace voltex {

namespace {

// Iterations run side by side, two in each pair of doubles: enough to keep the processor busy
// while each waits for its own previous step, few enough that the ones that end early do not
// wait long for the others.
constexpr std::size_t sideBySide = 4;

// The iteration's answer for x, with its sub-range check.
InverseResult resultOf(const ThermocoupleType& type, double x,
                       const shell::FixedSlopeSolution& solution) {
    InverseResult result;
    if (x != 0) {
        result.t = solution.t;
        result.steps = solution.steps;
        result.converged = solution.converged;
    }
    result.outOfRange = selectSubRange(type, result.t).outOfRange;
    return result;
}

} // namespace

float inverseSlope(const ThermocoupleType& type, EmfLimits limits) {
    const float span = limits.high - limits.low;
    return (type.highLimit - type.lowLimit) / span;
}

InverseResult temperatureFromEmf(const ThermocoupleType& type, EmfLimits limits, double x) {
    InverseResult result;
    temperaturesFromEmfs(type, limits, {&x, 1}, {&result, 1});
    return result;
}

void temperaturesFromEmfs(const ThermocoupleType& type, EmfLimits limits,
                          std::span<const double> xs, std::span<InverseResult> results) {
    const double slope = inverseSlope(type, limits);
    const auto forward = [&type](float t) { return emfFromTemperature(type, t); };
    const auto correction = [slope](auto error) { return slope * error; };
    const auto forwardPair = [&type](shell::DoublePair t) { return emfsFromTemperatures(type, t); };
    std::size_t i = 0;
    shell::FixedSlopeSolution solutions[sideBySide];
    for (; i + sideBySide <= xs.size(); i += sideBySide) {
        shell::solveFixedSlopeInPairs<sideBySide / 2>(&xs[i], 0, forwardPair, correction,
                                                      solutions);
        for (std::size_t lane = 0; lane < sideBySide; ++lane)
            results[i + lane] = resultOf(type, xs[i + lane], solutions[lane]);
    }
    for (; i < xs.size(); ++i)
        results[i] = resultOf(type, xs[i], shell::solveFixedSlope(xs[i], 0, forward, correction));
}

} // namespace voltex
