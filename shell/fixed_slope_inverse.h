#pragma once
// The inverse both calculators use: a fixed-slope iteration on the forward function, started
// at 0 degrees and stopped when the forward value is within one part per million of the target.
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

// One target's iteration between steps.
struct FixedSlopeState {
    double target = 0;
    float t = 0;
    double value = 0; // the forward value at t
    int steps = 0;
    bool failed = false; // an iterate or a forward value out of range: the solution is 0
    bool running = false;

    FixedSlopeState() = default;
    FixedSlopeState(double goal, double atZero)
        : target(goal), value(atZero), running(goal != 0 && std::isfinite(goal)) {}

    FixedSlopeSolution solution() const {
        if (failed) return {0, steps, false};
        if (!std::isfinite(target) || target == 0) return {};
        return {t, steps, steps < fixedSlopeStepLimit};
    }

    // The next iterate, or running = false once the value is close enough, the step limit is
    // reached or the iteration fails.
    template <typename Forward, typename Correction>
    [[gnu::always_inline]] void step(Forward& forward, Correction& correction) {
        if (!(std::fabs(value / target - 1) > fixedSlopeTolerance && steps < fixedSlopeStepLimit)) {
            running = false;
            return;
        }
        const double next = static_cast<double>(t) - correction(value - target);
        ++steps;
        if (!fitsFloat(next)) {
            running = false;
            failed = true;
            return;
        }
        t = static_cast<float>(next);
        value = forward(t);
        if (!std::isfinite(value)) {
            running = false;
            failed = true;
        }
    }
};

} // namespace detail

// Iterates t = t - correction(forward(t) - target) from t = 0, where forward(0) is atZero. The
// correction is the error times the slope (or divided by it) in the caller's own arithmetic,
// so each calculator's results stay bit for bit what they were.
template <typename Forward, typename Correction>
FixedSlopeSolution solveFixedSlope(double target, double atZero, Forward forward,
                                   Correction correction) {
    detail::FixedSlopeState state(target, atZero);
    while (state.running) state.step(forward, correction);
    return state.solution();
}

// The same iteration for `Lanes` targets at once, step by step side by side: each target's
// steps depend on one another, different targets' do not, so the processor works on several
// at a time. Every solution is the one solveFixedSlope gives for its target.
template <std::size_t Lanes, typename Forward, typename Correction>
void solveFixedSlopeSideBySide(const double* targets, double atZero, Forward forward,
                               Correction correction, FixedSlopeSolution* solutions) {
    detail::FixedSlopeState states[Lanes];
    for (std::size_t lane = 0; lane < Lanes; ++lane)
        states[lane] = detail::FixedSlopeState(targets[lane], atZero);
    for (bool any = true; any;) {
        any = false;
        for (detail::FixedSlopeState& state : states) {
            if (!state.running) continue;
            state.step(forward, correction);
            any = any || state.running;
        }
    }
    for (std::size_t lane = 0; lane < Lanes; ++lane) solutions[lane] = states[lane].solution();
}

} // namespace shell
