#pragma once
// The inverse both calculators use: a fixed-slope iteration on the forward function, started
// at 0 degrees and stopped when the forward value is within one part per million of the target.
#include "shell/float_range.h"

#include <cmath>

namespace shell {

constexpr int fixedSlopeStepLimit = 100;
constexpr double fixedSlopeTolerance = 1e-6;

struct FixedSlopeSolution {
    float t = 0; // degrees Celsius; 0 when the iteration failed before its step limit
    int steps = 0;
    // False when the step limit was reached, an iterate left the range of a float, the forward
    // value was not finite, or the target was 0 or not finite (the relative test then has
    // nothing to divide by).
    bool converged = false;
};

// Iterates t = t - correction(forward(t) - target) from t = 0, where forward(0) is atZero. The
// correction is the error times the slope (or divided by it) in the caller's own arithmetic,
// so each calculator's results stay bit for bit what they were.
template <typename Forward, typename Correction>
FixedSlopeSolution solveFixedSlope(double target, double atZero, Forward forward,
                                   Correction correction) {
    if (target == 0 || !std::isfinite(target)) return {};
    float t = 0;
    double value = atZero;
    int n = 0;
    while (std::fabs(value / target - 1) > fixedSlopeTolerance && n < fixedSlopeStepLimit) {
        const double next = static_cast<double>(t) - correction(value - target);
        ++n;
        if (!fitsFloat(next)) return {0, n, false};
        t = static_cast<float>(next);
        value = forward(t);
        if (!std::isfinite(value)) return {0, n, false};
    }
    return {t, n, n < fixedSlopeStepLimit};
}

} // namespace shell
