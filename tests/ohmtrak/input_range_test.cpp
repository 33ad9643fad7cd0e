// The accepted input: the range, its 5 % margins, and what falls outside them.
#include "ohmtrak/input_range.h"
#include "ohmtrak/prt_model.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <limits>

namespace ohmtrak {
namespace {

// Sorts values against a lower and an upper limit into three answers: Inside between the limits,
// OutOfRange beyond them by no more than rangeMargin, and Invalid further out or for NaN. The same
// check is tried on temperatures, on resistance limits computed from a default PrtModel, and on
// two extreme ranges, one without width and one without a finite top.
struct RangeCase {
    double value;
    RangeCheck expected;
};

class TemperatureRange : public ::testing::TestWithParam<RangeCase> {};

// The outer bounds are -252.5 and 902.5, and a value exactly on one is still OutOfRange, not
// Invalid.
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
    // 1050 / 20 is 52.5, which a float holds exactly, so equality can be tested.
    EXPECT_EQ(rangeMargin(-200, 850), 52.5f);
    EXPECT_EQ(rangeMargin(0, 0), 0.0f);
}

TEST(ResistanceRange, Pt100LimitsAndMargin) {
    const PrtModel model;
    // The limits are about 18.49 and 390.26 ohm. With the margin of 18.588 the upper bound is
    // about 408.85, which is why 400 and 409 get different answers below.
    const float low = static_cast<float>(resistanceFromTemperature(model, -200.0f));
    const float high = static_cast<float>(resistanceFromTemperature(model, 850.0f));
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

// A range without width has a margin of zero, so there is no OutOfRange band around it.
TEST(ResistanceRange, ZeroNominalAdmitsOnlyZero) {
    EXPECT_EQ(checkRange(0, 0, 0), RangeCheck::Inside);
    EXPECT_EQ(checkRange(1e-9, 0, 0), RangeCheck::Invalid);
    EXPECT_EQ(checkRange(-1e-9, 0, 0), RangeCheck::Invalid);
}

// The margin becomes infinite too, which moves the lower bound to minus infinity: 1e30, below the
// lower limit, is OutOfRange and not Invalid. 1e39 exceeds the largest float, so it stays Inside
// only while the value is compared as a double.
TEST(ResistanceRange, InfiniteUpperLimitKeepsFiniteValuesAccepted) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(checkRange(1e39, 1e38f, inf), RangeCheck::Inside);
    EXPECT_EQ(checkRange(1e30, 1e38f, inf), RangeCheck::OutOfRange);
}

} // namespace
} // namespace ohmtrak
