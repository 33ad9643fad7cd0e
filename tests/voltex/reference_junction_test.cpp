// A reference junction away from 0 degrees: E(t) - E(t_ref) and its inverse.
#include "its90_lookup.h"
#include "nist_table.h"
#include "voltex/reference_junction.h"

#include <cmath>
#include <gtest/gtest.h>

namespace voltex {
namespace {

using test::its90;

struct JunctionCase {
    char letter;
    double t;
    double junction;
};

const JunctionCase junctionCases[] = {
    {'K', 300, 25}, {'K', -200, 25}, {'K', 20, 25},   {'J', 760, -10},  {'T', -150, 22.5},
    {'S', 1400, 0}, {'B', 1200, 50}, {'N', 1000, 40}, {'R', 1700, 100}, {'E', 0, 30},
};

// The compensated EMF is the difference of two points of NIST's table (to its rounding,
// twice).
TEST(ReferenceJunction, EmfIsTheDifferenceOfTwoTablePoints) {
    for (const JunctionCase& c : junctionCases) {
        if (c.junction != std::floor(c.junction)) continue;
        const auto table = test::readNistTable(c.letter);
        const double expected =
            table.at(static_cast<int>(c.t)) - table.at(static_cast<int>(c.junction));
        EXPECT_NEAR(1e3 * compensatedEmf(its90(c.letter), c.t, c.junction), expected, 0.001)
            << c.letter << " " << c.t << " against " << c.junction;
    }
}

TEST(ReferenceJunction, TemperatureFromCompensatedEmf) {
    for (const JunctionCase& c : junctionCases) {
        const ThermocoupleType& type = its90(c.letter);
        const ExactInverse inverse(type);
        const double emf = compensatedEmf(type, c.t, c.junction);
        const std::optional<double> t = compensatedTemperature(inverse, emf, c.junction);
        ASSERT_TRUE(t.has_value()) << c.letter << " " << c.t;
        EXPECT_NEAR(*t, c.t, 1e-7) << c.letter << " " << c.t << " against " << c.junction;
        // An EMF of 0 means the measuring junction is at the reference junction's temperature.
        EXPECT_NEAR(*compensatedTemperature(inverse, 0, c.junction), c.junction, 1e-7);
    }
}

// Beyond the span the answer is refused, measured from the junction's own EMF: with the
// junction at 100 degrees an EMF that would be fine at 0 degrees reaches past the top.
TEST(ReferenceJunction, CompensatedEmfBeyondTheSpanIsRefused) {
    const ThermocoupleType& k = its90('K');
    const ExactInverse inverse(k);
    const double top = inverse.highestEmf();
    EXPECT_TRUE(compensatedTemperature(inverse, top, 0).has_value());
    EXPECT_FALSE(compensatedTemperature(inverse, top, 100).has_value());
    EXPECT_TRUE(compensatedTemperature(inverse, top - exactEmf(k, 100), 100).has_value());
    const double bottom = inverse.lowestEmf() - exactEmf(k, 100);
    EXPECT_TRUE(compensatedTemperature(inverse, bottom + 1e-12, 100).has_value());
    EXPECT_FALSE(compensatedTemperature(inverse, bottom - 1e-6, 100).has_value());
}

} // namespace
} // namespace voltex
