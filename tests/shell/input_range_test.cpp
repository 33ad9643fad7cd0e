// The accepted input: the range, its margins, what falls outside them, and the arithmetic the
// accepted bounds are worked out in.
#include "shell/input_range.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace shell {
namespace {

// A range with a margin of a twentieth of its span, worked out in double.
RangeCheck checkRange(double value, float low, float high) {
    return shell::checkRange<double>(value, low, high, 20);
}
float rangeMargin(float low, float high) {
    return shell::rangeMargin<double>(low, high, 20);
}

struct RangeCase {
    double value;
    RangeCheck expected;
};

class TemperatureRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(TemperatureRange, LimitsAreInsideAndTheMarginIs52Point5Degrees) {
    const RangeCase c = GetParam();
    EXPECT_EQ(checkRange(c.value, -200, 850), c.expected) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Celsius, TemperatureRange,
    ::testing::Values(RangeCase{0, RangeCheck::Inside}, RangeCase{-200, RangeCheck::Inside},
                      RangeCase{850, RangeCheck::Inside}, RangeCase{851, RangeCheck::OutOfRange},
                      RangeCase{-200.01, RangeCheck::OutOfRange},
                      RangeCase{902.5, RangeCheck::OutOfRange},
                      RangeCase{-252.5, RangeCheck::OutOfRange},
                      RangeCase{902.51, RangeCheck::Invalid}, RangeCase{903, RangeCheck::Invalid},
                      RangeCase{-252.6, RangeCheck::Invalid}, RangeCase{1e300, RangeCheck::Invalid},
                      RangeCase{std::numeric_limits<double>::infinity(), RangeCheck::Invalid},
                      RangeCase{std::numeric_limits<double>::quiet_NaN(), RangeCheck::Invalid}),
    [](const auto& c) { return testing_support::caseNameOf(c.param.value); });

TEST(RangeMargin, IsOneTwentiethOfTheSpan) {
    EXPECT_EQ(rangeMargin(-200, 850), 52.5f);
    EXPECT_EQ(rangeMargin(0, 0), 0.0f);
}

TEST(ResistanceRange, Pt100LimitsAndMargin) {
    const float low = 18.49316f; // a Pt100 at -200 and 850 degC
    const float high = 390.26225f;
    EXPECT_NEAR(rangeMargin(low, high), 18.588f, 1e-3);
    EXPECT_EQ(checkRange(low, low, high), RangeCheck::Inside);
    EXPECT_EQ(checkRange(high, low, high), RangeCheck::Inside);
    EXPECT_EQ(checkRange(low - 0.001, low, high), RangeCheck::OutOfRange);
    EXPECT_EQ(checkRange(400, low, high), RangeCheck::OutOfRange);
    EXPECT_EQ(checkRange(409, low, high), RangeCheck::Invalid);
    // The lower accepted bound lies just below zero, so zero and tiny negatives pass.
    EXPECT_EQ(checkRange(0, low, high), RangeCheck::OutOfRange);
    EXPECT_EQ(checkRange(-0.05, low, high), RangeCheck::OutOfRange);
    EXPECT_EQ(checkRange(-0.2, low, high), RangeCheck::Invalid);
}

TEST(ResistanceRange, ZeroNominalAdmitsOnlyZero) {
    EXPECT_EQ(checkRange(0, 0, 0), RangeCheck::Inside);
    EXPECT_EQ(checkRange(1e-9, 0, 0), RangeCheck::Invalid);
    EXPECT_EQ(checkRange(-1e-9, 0, 0), RangeCheck::Invalid);
}

TEST(ResistanceRange, InfiniteUpperLimitKeepsFiniteValuesAccepted) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(checkRange(1e39, 1e38f, inf), RangeCheck::Inside);
    EXPECT_EQ(checkRange(1e30, 1e38f, inf), RangeCheck::OutOfRange);
}

TEST(RangeMargin, IsTheGivenShareOfTheSpan) {
    EXPECT_EQ(shell::rangeMargin<float>(-270, 1372, 20), 82.1f);
    EXPECT_EQ(shell::rangeMargin<double>(-270, 1372, 10), 164.2f);
}

// 1 + 1/3 rounds up in single precision: the float bound admits a value the exact one refuses.
TEST(RangeArithmetic, DecidesAValueBetweenTheRoundedAndTheExactBound) {
    const double between = 1.33333335;
    EXPECT_EQ(shell::checkRange<float>(between, 0, 1, 3), RangeCheck::OutOfRange);
    EXPECT_EQ(shell::checkRange<double>(between, 0, 1, 3), RangeCheck::Invalid);
    EXPECT_EQ(shell::checkRange<float>(1.3333334, 0, 1, 3), RangeCheck::Invalid);
    EXPECT_EQ(shell::checkRange<float>(-0.33333334f, 0, 1, 3), RangeCheck::OutOfRange);
    EXPECT_EQ(shell::checkRange<float>(std::nan(""), 0, 1, 3), RangeCheck::Invalid);
}

} // namespace
} // namespace shell
