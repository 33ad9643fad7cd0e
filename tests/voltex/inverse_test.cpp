// EMF to temperature: convergence, the regions that do not converge, and divergence that must
// end in a clean "no result" instead of a trap or undefined behaviour.
#include "shell/input_range.h"
#include "type_lookup.h"
#include "voltex/inverse.h"
#include "voltex/reference_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace voltex {
namespace {

using test::type;
const ThermocoupleTypes& types = test::loadedTypes();

InverseResult invert(char letter, double x) {
    const ThermocoupleType& t = type(letter);
    return temperatureFromEmf(t, emfLimits(t), x);
}

float emfMargin(const EmfLimits& limits) {
    return shell::rangeMargin<float>(limits.low, limits.high, emfMarginDivisor);
}

TEST(InverseSlope, TypeKSlopeAndMargin) {
    const EmfLimits limits = emfLimits(type('K'));
    EXPECT_NEAR(inverseSlope(type('K'), limits) * 1e-3, 27, 0.5); // degrees per millivolt
    EXPECT_NEAR(emfMargin(limits), 6.1e-3, 0.1e-3);
}

// A run of EMFs converted together gives each the result it has alone, to the bit: spread over
// every type's range and its margins, with 0, values far outside and values that are no number,
// in a run whose length is no multiple of the iterations side by side.
TEST(TemperaturesFromEmfs, EachResultIsTheOneItHasAlone) {
    for (const ThermocoupleType& t : types) {
        const EmfLimits limits = emfLimits(t);
        const double span = static_cast<double>(limits.high) - limits.low;
        std::vector<double> emfs;
        for (int i = 0; i <= 1000; ++i) emfs.push_back(limits.low - 0.2 * span + 1.4e-3 * span * i);
        for (double odd : {0.0, -0.0, 1e300, -1e300, std::nan(""), HUGE_VAL, 1e-12})
            emfs.insert(emfs.begin() + static_cast<std::ptrdiff_t>(emfs.size() / 2), odd);
        std::vector<InverseResult> together(emfs.size());
        temperaturesFromEmfs(t, limits, emfs, together);
        for (std::size_t i = 0; i < emfs.size(); ++i) {
            const InverseResult alone = temperatureFromEmf(t, limits, emfs[i]);
            const InverseResult& r = together[i];
            ASSERT_EQ(std::bit_cast<std::uint32_t>(r.t), std::bit_cast<std::uint32_t>(alone.t))
                << t.letter << ' ' << emfs[i];
            ASSERT_EQ(r.steps, alone.steps) << t.letter << ' ' << emfs[i];
            ASSERT_EQ(r.converged, alone.converged) << t.letter << ' ' << emfs[i];
            ASSERT_EQ(r.outOfRange, alone.outOfRange) << t.letter << ' ' << emfs[i];
        }
    }
}

TEST(TemperatureFromEmf, ZeroIsZeroDegreesAtOnce) {
    for (const ThermocoupleType& t : types) {
        const InverseResult r = temperatureFromEmf(t, emfLimits(t), 0);
        EXPECT_EQ(r.t, 0);
        EXPECT_EQ(r.steps, 0);
        EXPECT_TRUE(r.converged);
        EXPECT_FALSE(r.outOfRange);
    }
}

TEST(TemperatureFromEmf, TypeKHundredDegreesInAFewSteps) {
    const InverseResult r = invert('K', emfFromTemperature(type('K'), 100));
    EXPECT_TRUE(r.converged);
    EXPECT_NEAR(r.t, 100, 0.005);
    EXPECT_LT(r.steps, 15);
    EXPECT_FALSE(r.outOfRange);
}

TEST(TemperatureFromEmf, JustAboveTheHighLimitConvergesWithTheFlag) {
    const InverseResult r = invert('K', emfLimits(type('K')).high + 0.1e-3);
    EXPECT_TRUE(r.converged);
    EXPECT_GT(r.t, 1372);
    EXPECT_LT(r.t, 1376);
    EXPECT_TRUE(r.outOfRange);
}

TEST(TemperatureFromEmf, TypeBTenthOfAMillivolt) {
    const InverseResult r = invert('B', 0.1e-3);
    EXPECT_TRUE(r.converged);
    EXPECT_NEAR(r.t, 155, 3);
}

struct RegionCase {
    char letter;
    float t; // an EMF of this temperature does not converge within the step limit
};

TEST(TemperatureFromEmf, RegionsWhereTheMeanSlopeFails) {
    const RegionCase cases[] = {{'K', -262}, {'K', -268}, {'T', -265}, {'E', -264},
                                {'N', -255}, {'B', 100},  {'B', 60}};
    for (const RegionCase& c : cases) {
        const InverseResult r = invert(c.letter, emfFromTemperature(type(c.letter), c.t));
        EXPECT_FALSE(r.converged) << c.letter << " " << c.t;
    }
}

// Small negative EMFs of type B and EMFs in the margin below the low limit run the iterate far
// out of range; the result must be "not converged", whatever path it takes.
TEST(TemperatureFromEmf, DivergingIteratesEndCleanly) {
    const double xs[] = {-0.1e-6, -0.5e-6, -1e-6, -5e-6, -1e-3};
    for (double x : xs) EXPECT_FALSE(invert('B', x).converged) << x;
    for (const ThermocoupleType& t : types) {
        const EmfLimits limits = emfLimits(t);
        for (double f : {0.1, 0.5, 0.9, 1.0}) {
            const InverseResult r =
                temperatureFromEmf(t, limits, limits.low - f * emfMargin(limits));
            if (r.converged) {
                EXPECT_LT(r.t, t.lowLimit) << t.letter << " " << f;
            }
        }
    }
}

TEST(TemperatureFromEmf, NonFiniteOrHugeEmfNeverConverges) {
    const double xs[] = {1e300, -1e300, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN(), 1e30};
    for (double x : xs) EXPECT_FALSE(invert('K', x).converged) << x;
}

TEST(TemperatureFromEmf, MidRangeOfEveryTypeConverges) {
    for (const ThermocoupleType& t : types) {
        const float mid = (t.lowLimit + t.highLimit) / 2;
        const InverseResult r = temperatureFromEmf(t, emfLimits(t), emfFromTemperature(t, mid));
        EXPECT_TRUE(r.converged) << t.letter;
        EXPECT_NEAR(r.t, mid, 0.005) << t.letter;
    }
}

} // namespace
} // namespace voltex
