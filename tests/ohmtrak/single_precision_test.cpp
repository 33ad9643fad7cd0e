// Narrowing doubles to float never casts a value that a float cannot hold.
#include "ohmtrak/single_precision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ohmtrak {
namespace {

TEST(SinglePrecision, FitsOnlyFiniteValuesUpToTheLargestFloat) {
    const double largest = std::numeric_limits<float>::max();
    EXPECT_TRUE(fitsSingle(0));
    EXPECT_TRUE(fitsSingle(1e-300));
    EXPECT_TRUE(fitsSingle(largest));
    EXPECT_TRUE(fitsSingle(-largest));
    EXPECT_FALSE(fitsSingle(largest * 1.0001));
    EXPECT_FALSE(fitsSingle(1e300));
    EXPECT_FALSE(fitsSingle(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(fitsSingle(std::numeric_limits<double>::quiet_NaN()));
}

TEST(SinglePrecision, BeyondTheRangeBecomesAnInfinityOfItsSign) {
    EXPECT_EQ(toSingle(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(toSingle(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(toSingle(1e-300), 0.0f);
    EXPECT_EQ(toSingle(138.5), 138.5f);
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_TRUE(std::isnan(toSingle(std::numeric_limits<double>::quiet_NaN())));
}

} // namespace
} // namespace ohmtrak
