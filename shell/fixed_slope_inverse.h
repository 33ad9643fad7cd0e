#pragma once
// The inverse both calculators use: a fixed-slope iteration on the forward function, started
// at 0 degrees and stopped when the forward value is within one part per million of the target.
#include "shell/double_pair.h"
#include "shell/float_range.h"

#include <cmath>
#include <cstddef>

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

namespace detail {

// Whether the iteration takes another step: the value is not yet within the tolerance of the
// target and the step limit is not reached.
[[gnu::always_inline]] inline bool notCloseYet(double value, double target, int steps) {
    return std::fabs(value / target - 1) > fixedSlopeTolerance && steps < fixedSlopeStepLimit;
}

inline bool canDivideBy(double target) {
    return target != 0 && std::isfinite(target);
}

} // namespace detail

// Iterates t = t - correction(forward(t) - target) from t = 0, where forward(0) is atZero. The
// correction is the error times the slope (or divided by it) in the caller's own arithmetic,
// so each calculator's results stay bit for bit what they were.
template <typename Forward, typename Correction>
FixedSlopeSolution solveFixedSlope(double target, double atZero, Forward forward,
                                   Correction correction) {
    if (!detail::canDivideBy(target)) return {};
    float t = 0;
    double value = atZero;
    int n = 0;
    while (detail::notCloseYet(value, target, n)) {
        const double next = static_cast<double>(t) - correction(value - target);
        ++n;
        if (!fitsFloat(next)) return {0, n, false};
        t = static_cast<float>(next);
        value = forward(t);
        if (!std::isfinite(value)) return {0, n, false};
    }
    return {t, n, n < fixedSlopeStepLimit};
}

// The same iteration for 2 * Pairs targets at once, in step, two of them in each pair of
// doubles: each target's steps depend on one another, different targets' do not, so the
// processor works on all of them at a time. forward(t) gives the forward values at a pair of
// iterates (each a float held in a double), and correction takes a pair of errors. A target
// whose iteration has ended keeps its iterate and value while the others go on, so that each
// round does the same work without a branch for each target. Every solution is the one
// solveFixedSlope gives for its target.
template <std::size_t Pairs, typename ForwardPair, typename Correction>
void solveFixedSlopeInPairs(const double* targets, double atZero, ForwardPair forward,
                            Correction correction, FixedSlopeSolution* solutions) {
    DoublePair goal[Pairs];
    DoublePair t[Pairs];
    DoublePair value[Pairs];
    DoublePair steps[Pairs]; // whole numbers, held as doubles to be compared as the values are
    DoublePair running[Pairs];
    DoublePair failed[Pairs];
    for (std::size_t p = 0; p < Pairs; ++p) {
        goal[p] = DoublePair{targets[2 * p], targets[2 * p + 1]};
        t[p] = DoublePair{};
        value[p] = pairOf(atZero);
        steps[p] = DoublePair{};
        running[p] = both(notEqual(goal[p], DoublePair{}), finite(goal[p]));
        failed[p] = DoublePair{};
    }
    for (;;) {
        DoublePair anyRunning = {};
#pragma GCC unroll 8
        for (std::size_t p = 0; p < Pairs; ++p) {
            const DoublePair notClose =
                greater(absolute(value[p] / goal[p] - 1.0), pairOf(fixedSlopeTolerance));
            const DoublePair belowLimit = greater(pairOf(fixedSlopeStepLimit), steps[p]);
            const DoublePair step = both(running[p], both(notClose, belowLimit));
            const DoublePair next = t[p] - correction(value[p] - goal[p]);
            const DoublePair fits = fitsFloat(next);
            steps[p] += both(step, pairOf(1));
            failed[p] = either(failed[p], unless(fits, step));
            running[p] = both(step, fits);
            t[p] = select(running[p], roundedToFloat(both(fits, next)), t[p]);
            anyRunning = either(anyRunning, running[p]);
        }
        if (!anySet(anyRunning)) break;
#pragma GCC unroll 8
        for (std::size_t p = 0; p < Pairs; ++p) {
            const DoublePair values = forward(t[p]);
            const DoublePair settled = both(running[p], finite(values));
            value[p] = select(running[p], values, value[p]);
            failed[p] = either(failed[p], unless(settled, running[p]));
            running[p] = settled;
        }
    }
    for (std::size_t lane = 0; lane < 2 * Pairs; ++lane) {
        const std::size_t p = lane / 2;
        const int e = static_cast<int>(lane % 2);
        const int n = static_cast<int>(steps[p][e]);
        if (!detail::canDivideBy(targets[lane]))
            solutions[lane] = {};
        else if (isSet(failed[p], e))
            solutions[lane] = {0, n, false};
        else
            solutions[lane] = {static_cast<float>(t[p][e]), n, n < fixedSlopeStepLimit};
    }
}

} // namespace shell
