// A reference junction away from 0 degrees under ITS-90: E(t) - E(t_ref) and its inverse, as
// the calculation lines compute them.
#include "its90_lookup.h"
#include "nist_table.h"
#include "voltex/conversions.h"

#include <cmath>
#include <gtest/gtest.h>

namespace voltex {
namespace {

struct JunctionCase {
    char letter;
    float t;
    float junction;
};

const JunctionCase junctionCases[] = {
    {'K', 300, 25}, {'K', -200, 25}, {'K', 20, 25},   {'J', 760, -10},  {'T', -150, 22.5F},
    {'S', 1400, 0}, {'B', 1200, 50}, {'N', 1000, 40}, {'R', 1700, 100}, {'E', 0, 30},
};

Voltex its90With(char letter, float junction) {
    Voltex v;
    v.setStandard(Standard::Its90);
    v.setType(static_cast<int>(test::its90Row(letter)));
    EXPECT_TRUE(v.setReferenceJunction(junction)) << letter << " " << junction;
    return v;
}

// The compensated EMF is the difference of two points of NIST's table (to its rounding,
// twice).
TEST(ReferenceJunction, EmfIsTheDifferenceOfTwoTablePoints) {
    for (const JunctionCase& c : junctionCases) {
        if (c.junction != std::floor(c.junction)) continue;
        const auto table = test::readNistTable(c.letter);
        const double expected =
            table.at(static_cast<int>(c.t)) - table.at(static_cast<int>(c.junction));
        EXPECT_NEAR(1e3 * junctionEmf(its90With(c.letter, c.junction), c.t), expected, 0.001)
            << c.letter << " " << c.t << " against " << c.junction;
    }
}

// Back to the temperature to the float it is shown from; an EMF of 0 means the measuring
// junction is at the reference junction's temperature.
TEST(ReferenceJunction, TemperatureFromCompensatedEmf) {
    for (const JunctionCase& c : junctionCases) {
        const Voltex v = its90With(c.letter, c.junction);
        const TemperatureAnswer back = temperatureFromJunctionEmf(v, junctionEmf(v, c.t));
        ASSERT_FALSE(back.refused) << c.letter << " " << c.t;
        EXPECT_FLOAT_EQ(back.t, c.t) << c.letter << " " << c.t << " against " << c.junction;
        EXPECT_FALSE(back.outOfRange);
        EXPECT_FLOAT_EQ(temperatureFromJunctionEmf(v, 0).t, c.junction) << c.letter;
    }
}

// Beyond the inverse's span the answer is refused, measured from the junction's own EMF: with
// the junction at 100 degrees an EMF that would be fine at 0 degrees reaches past the top.
TEST(ReferenceJunction, CompensatedEmfBeyondTheSpanIsRefused) {
    const ExactInverse& inverse = test::its90Inverse('K');
    const double top = inverse.highestEmf();
    const double at100 = exactEmf(inverse.type(), 100);
    const Voltex at0 = its90With('K', 0);
    const Voltex warm = its90With('K', 100);
    EXPECT_FALSE(temperatureFromJunctionEmf(at0, top).refused);
    EXPECT_TRUE(temperatureFromJunctionEmf(warm, top).refused);
    EXPECT_TRUE(temperatureFromJunctionEmf(warm, top - at100).outOfRange);
    EXPECT_FALSE(temperatureFromJunctionEmf(warm, top - at100).refused);
    const double bottom = inverse.lowestEmf() - at100;
    EXPECT_FALSE(temperatureFromJunctionEmf(warm, bottom + 1e-12).refused);
    EXPECT_TRUE(temperatureFromJunctionEmf(warm, bottom - 1e-6).refused);
}

} // namespace
} // namespace voltex
