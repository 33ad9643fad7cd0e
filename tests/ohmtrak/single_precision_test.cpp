// The narrowing to float that the model, the limits and option 8 rely on: a value that a
// float cannot hold is never cast as it is.
#include "shell/float_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace shell {
namespace {

TEST(SinglePrecision, FitsOnlyFiniteValuesUpToTheLargestFloat) {
    const double largest = std::numeric_limits<float>::max();
    EXPECT_TRUE(fitsFloat(0));
    EXPECT_TRUE(fitsFloat(1e-300));
    EXPECT_TRUE(fitsFloat(largest));
    EXPECT_TRUE(fitsFloat(-largest));
    EXPECT_FALSE(fitsFloat(largest * 1.0001));
    EXPECT_FALSE(fitsFloat(1e300));
    EXPECT_FALSE(fitsFloat(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(fitsFloat(std::numeric_limits<double>::quiet_NaN()));
}

TEST(SinglePrecision, BeyondTheRangeBecomesAnInfinityOfItsSign) {
    EXPECT_EQ(toFloat(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(toFloat(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(toFloat(1e-300), 0.0f);
    EXPECT_EQ(toFloat(138.5), 138.5f);
    EXPECT_EQ(toFloat(0.1), 0.1f);
    EXPECT_TRUE(std::isnan(toFloat(std::numeric_limits<double>::quiet_NaN())));
}

} // namespace
} // namespace shell
