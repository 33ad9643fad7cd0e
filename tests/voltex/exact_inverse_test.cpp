// EMF to temperature on the ITS-90 functions: round trips over every sub-range, at every bound
// and limit, the single-valued span of each type and what lies beyond it.
#include "its90_lookup.h"
#include "voltex/exact_inverse.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace voltex {
namespace {

using test::its90;

// Where the inverse must hold to far better than a thousandth of a degree: the whole range,
// every bound (and just either side), the limits and the margins beyond them.
std::vector<double> probePoints(const ExactInverse& inverse) {
    const ThermocoupleType& type = inverse.type();
    std::vector<double> points;
    for (double t = inverse.lowest(); t < inverse.highest(); t += 0.737) points.push_back(t);
    for (const SubRange& s : type.subRanges)
        if (s.upperBound < type.highLimit)
            for (double d : {-1e-6, 0.0, 1e-6}) points.push_back(s.upperBound + d);
    for (double t : {double{type.lowLimit}, double{type.highLimit}, inverse.highest()})
        points.push_back(t);
    return points;
}

class RoundTrip : public ::testing::TestWithParam<char> {};

TEST_P(RoundTrip, TemperatureFromItsOwnEmf) {
    const ExactInverse& inverse = test::its90Inverse(GetParam());
    double worst = 0;
    double worstAt = 0;
    for (double t : probePoints(inverse)) {
        if (t < inverse.lowest()) continue; // type B's bounds below its turning point
        const std::optional<double> back = inverse.temperature(exactEmf(inverse.type(), t));
        ASSERT_TRUE(back.has_value()) << t;
        // Near a turning point the function is flat and a rounding of the EMF moves the answer
        // further, so those points are only required to be found. Elsewhere the limit is set
        // by the published coefficients themselves: adjacent sub-ranges differ at their bound
        // by about a picovolt, 1e-7 degrees.
        if (t - inverse.lowest() < 1) continue;
        if (std::fabs(*back - t) > worst) worst = std::fabs(*back - t), worstAt = t;
    }
    EXPECT_LT(worst, 1e-6) << "worst at " << worstAt;
}

INSTANTIATE_TEST_SUITE_P(EightTypes, RoundTrip, test::eightTypes(), test::typeCaseName);

struct SpanCase {
    char letter;
    double lowestAbove; // the span starts above this
    double lowestBelow; // and below this
};

// The span runs down to where the function stops rising: a turning point just below -270 for
// K, E, T and N, below the low limit for J and R, type B's minimum near 21 degrees, and for S
// the full margin of a twentieth of the range below its low limit.
TEST(ExactInverse, SpanEndsWhereTheFunctionTurns) {
    const SpanCase cases[] = {
        {'K', -275, -274.5}, {'E', -273.5, -272.5}, {'T', -273, -272}, {'N', -273.5, -272.5},
        {'J', -266, -265},   {'R', -132, -131},     {'B', 20.5, 21.5}, {'S', -140.906, -140.904},
    };
    for (const SpanCase& c : cases) {
        const ExactInverse& inverse = test::its90Inverse(c.letter);
        EXPECT_GT(inverse.lowest(), c.lowestAbove) << c.letter;
        EXPECT_LT(inverse.lowest(), c.lowestBelow) << c.letter;
        const ThermocoupleType& type = inverse.type();
        EXPECT_EQ(inverse.highest(), type.highLimit + (type.highLimit - type.lowLimit) / 20)
            << c.letter;
        EXPECT_EQ(inverse.lowestEmf(), exactEmf(type, inverse.lowest())) << c.letter;
        // At a turning point the slope has fallen to nothing; everywhere above it rises.
        if (c.letter != 'S') {
            EXPECT_LT(exactEmfAndSlope(type, inverse.lowest()).slope, 1e-12) << c.letter;
        }
        for (double t = inverse.lowest() + 0.01; t <= inverse.highest(); t += 0.5)
            ASSERT_GT(exactEmfAndSlope(type, t).slope, 0) << c.letter << " " << t;
    }
}

// Type B's EMF between its minimum and 0 belongs to two temperatures; the inverse answers on
// the single-valued side above 21 degrees, and refuses an EMF below the minimum.
TEST(ExactInverse, TypeBAboveItsMinimum) {
    const ExactInverse& b = test::its90Inverse('B');
    const double atTen = exactEmf(b.type(), 10);
    const std::optional<double> t = b.temperature(atTen);
    ASSERT_TRUE(t.has_value());
    EXPECT_GT(*t, 21);
    EXPECT_NEAR(exactEmf(b.type(), *t), atTen, 1e-15);
    EXPECT_FALSE(b.temperature(b.lowestEmf() - 1e-9).has_value());
    // NIST's table prints 0.000 from 40 to 44 degrees: the zero crossing lies there.
    const double zero = *b.temperature(0);
    EXPECT_GT(zero, 40);
    EXPECT_LT(zero, 44.5);
    EXPECT_LT(std::fabs(exactEmf(b.type(), zero)), 1e-18);
}

TEST(ExactInverse, RefusesWhatHasNoAnswer) {
    for (const ThermocoupleType& type : its90Types()) {
        const ExactInverse& inverse = test::its90Inverse(type.letter[0]);
        for (double emf :
             {inverse.lowestEmf() - 1e-7, inverse.highestEmf() + 1e-7, 1e300, -1e300,
              std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
            EXPECT_FALSE(inverse.temperature(emf).has_value()) << type.letter << " " << emf;
        EXPECT_NEAR(*inverse.temperature(inverse.lowestEmf()), inverse.lowest(), 1e-3)
            << type.letter;
        EXPECT_NEAR(*inverse.temperature(inverse.highestEmf()), inverse.highest(), 1e-9)
            << type.letter;
    }
}

} // namespace
} // namespace voltex
