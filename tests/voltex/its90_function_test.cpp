// The ITS-90 reference functions against NIST's printed tables: every whole degree of every
// type, and the sub-range choice at the bounds.
#include "its90_lookup.h"
#include "nist_table.h"
#include "voltex/exact_emf.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace voltex {
namespace {

using test::its90;

class NistTable : public ::testing::TestWithParam<char> {};

// A printed figure is the function rounded to 1 uV; a slack of 1e-9 mV covers the printing of
// exact halves.
TEST_P(NistTable, EveryPrintedDegreeIsReproducedToTheTablesRounding) {
    const ThermocoupleType& type = its90(GetParam());
    const std::map<int, double> table = test::readNistTable(GetParam());
    ASSERT_EQ(table.begin()->first, static_cast<int>(type.lowLimit));
    ASSERT_EQ(table.rbegin()->first, static_cast<int>(std::floor(type.highLimit)));
    ASSERT_EQ(table.size(),
              static_cast<std::size_t>(table.rbegin()->first - table.begin()->first + 1))
        << "a degree is missing from the table as read";
    int worst = 0;
    double worstError = 0;
    for (const auto& [t, mv] : table) {
        const double error = std::fabs(1e3 * exactEmf(type, t) - mv);
        if (error > worstError) worstError = error, worst = t;
    }
    EXPECT_LE(worstError, 0.0005 + 1e-9) << "worst at " << worst << " degrees";
}

INSTANTIATE_TEST_SUITE_P(EightTypes, NistTable, test::eightTypes(), test::typeCaseName);

struct PublishedValue {
    char letter;
    double t;
    double millivolts;
};

TEST(Its90Function, PublishedSingleValues) {
    const PublishedValue cases[] = {
        {'K', 300, 12.209}, {'S', 1400, 14.373}, {'B', 1200, 6.786}, {'T', -150, -4.648},
        {'K', 250, 10.153}, {'J', 194.98, 10.5}, // the figures users compare against
    };
    for (const PublishedValue& c : cases)
        EXPECT_NEAR(1e3 * exactEmf(its90(c.letter), c.t), c.millivolts, 0.0005)
            << c.letter << " " << c.t;
}

struct BoundCase {
    char letter;
    double t;
    int subRange; // counting from 0, lowest first
};

// The bounds are the published ones; a temperature on a bound (held as the nearest float, as
// every row holds it) belongs to the lower sub-range, and beyond the limits the nearest
// sub-range is extended.
TEST(Its90Function, SubRangeAtEveryBound) {
    const BoundCase cases[] = {
        {'S', 1064.17, 0}, {'S', 1064.19, 1}, {'S', 1664.49, 1}, {'S', 1664.51, 2},
        {'S', 1900, 2},    {'S', -60, 0},     {'R', 1064.17, 0}, {'R', 1664.51, 2},
        {'J', 760, 0},     {'J', 760.01, 1},  {'K', 0, 0},       {'K', 1e-9, 1},
        {'T', 0, 0},       {'E', 1e-9, 1},    {'N', -1e-9, 0},   {'B', 630.61, 0},
        {'B', 630.62, 1},  {'B', 1900, 1},    {'B', -10, 0},
    };
    for (const BoundCase& c : cases) {
        const ThermocoupleType& type = its90(c.letter);
        EXPECT_EQ(&exactSubRange(type, c.t), &type.subRanges.at(c.subRange))
            << c.letter << " " << c.t;
    }
    for (const ThermocoupleType& type : its90Types())
        for (int s = 0; s + 1 < subRangeCount; ++s) {
            const double bound = type.subRanges[s].upperBound;
            if (bound == noFurtherSubRange) break;
            EXPECT_EQ(&exactSubRange(type, bound), &type.subRanges[s]) << type.letter;
            EXPECT_EQ(&exactSubRange(type, std::nextafter(bound, 1e300)), &type.subRanges[s + 1])
                << type.letter;
        }
}

// Adjacent sub-ranges meet: at each inner bound both polynomials give the same EMF to well
// under a microvolt, so a wrong coefficient in either shows up.
TEST(Its90Function, SubRangesMeetAtTheirBounds) {
    for (const ThermocoupleType& type : its90Types())
        for (int s = 0; s + 1 < subRangeCount; ++s) {
            const double bound = type.subRanges[s].upperBound;
            if (bound > type.highLimit) break;
            const double below = exactEmf(type, bound);
            const double above = exactEmf(type, std::nextafter(bound, 1e300));
            EXPECT_NEAR(below, above, 1e-9) << type.letter << " at " << bound;
        }
}

// The slope is the derivative of the EMF: checked by central differences on both sides of
// zero and in type K's exponential hump.
TEST(Its90Function, SlopeIsTheDerivative) {
    for (const ThermocoupleType& type : its90Types())
        for (double t : {type.lowLimit + 1.0, -20.0, 10.0, 126.9686, 700.0, type.highLimit - 1.0}) {
            if (t <= type.lowLimit) continue;
            const double h = 1e-4;
            const double numeric = (exactEmf(type, t + h) - exactEmf(type, t - h)) / (2 * h);
            EXPECT_NEAR(exactEmfAndSlope(type, t).slope, numeric, 1e-10) << type.letter << " " << t;
            EXPECT_EQ(exactEmfAndSlope(type, t).emf, exactEmf(type, t)) << type.letter << t;
        }
}

} // namespace
} // namespace voltex
