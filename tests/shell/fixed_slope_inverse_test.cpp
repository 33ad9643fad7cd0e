// The fixed-slope iteration on small forward functions: how it converges, and each way it
// gives up (a target it cannot divide by, an iterate leaving the float range, a forward value
// that is not finite, the step limit).
#include "shell/fixed_slope_inverse.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace shell {
namespace {

// f(t) = 2t + 0.001 t^2 with its slope at 0: a few steps from 0 to any mid-range value.
double gentleCurve(float t) {
    const double x = t;
    return 2 * x + 0.001 * x * x;
}
FixedSlopeSolution solveGentle(double target, double slope = 2) {
    return solveFixedSlope(target, 0, gentleCurve, [slope](double e) { return e / slope; });
}

TEST(FixedSlope, ConvergesToOnePartPerMillion) {
    for (double target : {1.0, 150.0, -80.0, 2e-3}) {
        const FixedSlopeSolution s = solveGentle(target);
        ASSERT_TRUE(s.converged) << target;
        EXPECT_LE(std::fabs(gentleCurve(s.t) / target - 1), fixedSlopeTolerance) << target;
        EXPECT_GT(s.steps, 0) << target;
        EXPECT_LT(s.steps, 30) << target;
    }
}

TEST(FixedSlope, StartsFromTheGivenValueAtZero) {
    // Already within tolerance at t = 0: no step at all.
    const FixedSlopeSolution s = solveFixedSlope(
        100.00001, 100, [](float t) { return 100 + static_cast<double>(t); },
        [](double e) { return e; });
    EXPECT_TRUE(s.converged);
    EXPECT_EQ(s.steps, 0);
    EXPECT_EQ(s.t, 0.0f);
}

TEST(FixedSlope, TargetsItCannotDivideByFailWithoutAStep) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double target : {0.0, -0.0, inf, -inf, std::nan("")}) {
        const FixedSlopeSolution s = solveGentle(target);
        EXPECT_FALSE(s.converged) << target;
        EXPECT_EQ(s.steps, 0) << target;
    }
}

TEST(FixedSlope, AnIterateBeyondTheFloatRangeFailsAtThatStep) {
    // A slope far too steep throws the first iterate past 3.4e38.
    const FixedSlopeSolution s = solveGentle(1.0, 1e-40);
    EXPECT_FALSE(s.converged);
    EXPECT_EQ(s.steps, 1);
    EXPECT_EQ(s.t, 0.0f);
}

TEST(FixedSlope, ANonFiniteForwardValueFails) {
    const FixedSlopeSolution s = solveFixedSlope(
        1.0, 0, [](float t) { return t >= 0.5f ? std::nan("") : 2.0 * t; },
        [](double e) { return e / 2; });
    EXPECT_FALSE(s.converged);
    EXPECT_EQ(s.steps, 1);
}

TEST(FixedSlope, StopsAtTheStepLimit) {
    // A slope of the wrong sign walks away from the root without leaving the float range fast.
    const FixedSlopeSolution s = solveFixedSlope(
        1.0, 0, [](float t) { return std::tanh(static_cast<double>(t)); },
        [](double e) { return -e * 1e-3; });
    EXPECT_FALSE(s.converged);
    EXPECT_EQ(s.steps, fixedSlopeStepLimit);
}

// Solves the targets two to a pair, two pairs at a time, and expects each target's solution to
// be the one it has alone, to the bit.
template <std::size_t N, typename Forward, typename ForwardPair, typename Correction>
void expectInPairsAsAlone(const double (&targets)[N], Forward forward, ForwardPair forwardPair,
                          Correction correction) {
    static_assert(N % 4 == 0, "whole groups of two pairs");
    FixedSlopeSolution together[N];
    for (std::size_t i = 0; i < N; i += 4)
        solveFixedSlopeInPairs<2>(&targets[i], 0, forwardPair, correction, &together[i]);
    for (std::size_t i = 0; i < N; ++i) {
        const FixedSlopeSolution alone = solveFixedSlope(targets[i], 0, forward, correction);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(together[i].t),
                  std::bit_cast<std::uint32_t>(alone.t))
            << targets[i];
        EXPECT_EQ(together[i].steps, alone.steps) << targets[i];
        EXPECT_EQ(together[i].converged, alone.converged) << targets[i];
    }
}

// Targets that converge in different numbers of steps side by side with each way of giving up:
// nothing to divide by, an iterate beyond the float range, a forward value that overflows, and
// the step limit.
TEST(FixedSlope, InPairsEachTargetGetsItsOwnSolution) {
    const double inf = std::numeric_limits<double>::infinity();
    const double targets[] = {1.0,          150.0, -80.0, 2e-3, 0.0,  inf,
                              std::nan(""), 3e4,   -1e3,  1e30, 40.0, 2.5e-9};
    expectInPairsAsAlone(
        targets, gentleCurve, [](DoublePair x) { return 2.0 * x + 0.001 * x * x; },
        [](auto e) { return e / 2.0; });
    // A slope of the wrong sign: some targets walk to the step limit, one is met at once.
    const double walking[] = {1.0, 0.5, 1e-3, -0.25};
    expectInPairsAsAlone(
        walking, [](float t) { return std::tanh(static_cast<double>(t)); },
        [](DoublePair x) {
            return DoublePair{std::tanh(x[0]), std::tanh(x[1])};
        },
        [](auto e) { return -e * 1e-3; });
}

} // namespace
} // namespace shell
