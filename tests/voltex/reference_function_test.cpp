// Temperature to EMF: sub-range choice, the checkpoints of the reference functions, and the
// published table values that the functions must stay close to.
#include "type_lookup.h"
#include "voltex/reference_data.h"
#include "voltex/reference_function.h"

#include <cmath>
#include <gtest/gtest.h>

namespace voltex {
namespace {

using test::type;
const ThermocoupleTypes& types = test::loadedTypes();

// Type K's exponential term, which only its second sub-range carries.
double typeKExtraTerm(float t) {
    return exponentialTerm(type('K').subRanges[1].extra, t);
}

struct SubRangeCase {
    char letter;
    float t;
    int subRange; // counting from 0, lowest first
    bool outOfRange;
};

TEST(SelectSubRange, BoundsBelongToTheLowerSubRange) {
    const SubRangeCase cases[] = {
        {'S', 630.74F, 0, false},  {'S', 630.75F, 1, false}, {'S', 1064.43F, 1, false},
        {'S', 1064.44F, 2, false}, {'S', 1665, 2, false},    {'S', 1665.01F, 3, false},
        {'S', 1767.6F, 3, false},  {'S', 1767.7F, 3, true},  {'S', -50, 0, false},
        {'S', -50.01F, 0, true},   {'J', 760, 0, false},     {'J', 760.01F, 1, false},
        {'K', 0, 0, false},        {'K', 1e-3F, 1, false},   {'K', -270, 0, false},
        {'K', -270.5F, 0, true},   {'T', 0, 0, false},       {'E', 0.5F, 1, false},
        {'N', 0, 0, false},        {'B', 5000, 0, true},     {'B', 1820, 0, false},
        {'B', -1, 0, true},        {'K', 1e30F, 3, true},
    };
    for (const SubRangeCase& c : cases) {
        const SubRangeChoice choice = selectSubRange(type(c.letter), c.t);
        EXPECT_EQ(choice.subRange, c.subRange) << c.letter << " " << c.t;
        EXPECT_EQ(choice.outOfRange, c.outOfRange) << c.letter << " " << c.t;
    }
}

TEST(EmfFromTemperature, ZeroArgumentGivesTheConstantTerm) {
    EXPECT_EQ(emfFromTemperature(type('K'), 0), 0);
    EXPECT_EQ(emfFromTemperature(type('S'), 1365), 1e-6 * 13943.439);
    EXPECT_EQ(emfFromTemperature(type('S'), 1715), 1e-6 * 18113.083);
    EXPECT_EQ(emfFromTemperature(type('R'), 1365), 1e-6 * 15540.414);
    for (const ThermocoupleType& t : types) EXPECT_EQ(emfFromTemperature(t, 0), 0) << t.letter;
}

TEST(EmfFromTemperature, TypeKIsContinuousAtZero) {
    // c0 of sub-range 2 and the extra term nearly cancel just above 0 degrees.
    const double justAbove = emfFromTemperature(type('K'), 1e-4F);
    EXPECT_NEAR(justAbove, 3.9475e-5 * 1e-4, 2e-10);
    EXPECT_NEAR(typeKExtraTerm(0.0F), 125e-6 * std::exp(-0.5 * std::pow(127.0 / 65, 2)), 1e-18);
}

TEST(EmfFromTemperature, TypeKExtraTermExponentIsLimited) {
    EXPECT_EQ(typeKExtraTerm(-1e30F), std::exp(-88.0) * 0.000125);
    // Above about 989 degrees the exponent is held at -88.
    EXPECT_EQ(typeKExtraTerm(1200), std::exp(-88.0) * 0.000125);
    EXPECT_EQ(typeKExtraTerm(127), 0.000125);
}

TEST(EmfFromTemperature, TypeBIsSlightlyNegativeNearZero) {
    for (float t : {1.0F, 10.0F, 20.0F, 40.0F}) EXPECT_LT(emfFromTemperature(type('B'), t), 0);
    EXPECT_GT(emfFromTemperature(type('B'), 45), 0);
    EXPECT_GT(emfFromTemperature(type('B'), 3000), 0); // still sub-range 1
}

// Published values of today's tables in millivolts. The 1968 reference functions differ from
// them by up to about 17 microvolts (type J at 1200, type E at 1000), so a wrong coefficient
// digit or exponent shows up.
struct TableCase {
    char letter;
    float t;
    double millivolts;
};

TEST(EmfFromTemperature, StaysCloseToPublishedTables) {
    const TableCase cases[] = {
        {'K', 100, 4.096},   {'K', 500, 20.644},  {'K', 1000, 41.276}, {'K', -100, -3.554},
        {'K', -200, -5.891}, {'K', 1372, 54.886}, {'J', 100, 5.269},   {'J', 500, 27.393},
        {'J', 1000, 57.953}, {'J', -200, -7.890}, {'J', 1200, 69.553}, {'T', 100, 4.279},
        {'T', 400, 20.872},  {'T', -200, -5.603}, {'E', 100, 6.319},   {'E', 500, 37.005},
        {'E', 1000, 76.373}, {'E', -200, -8.825}, {'S', 100, 0.646},   {'S', 1000, 9.587},
        {'S', 1500, 15.582}, {'R', 100, 0.647},   {'R', 1000, 10.506}, {'R', 1500, 17.451},
        {'B', 500, 1.242},   {'B', 1000, 4.834},  {'B', 1500, 10.099}, {'B', 1820, 13.820},
        {'N', 100, 2.774},   {'N', 500, 16.748},  {'N', 1000, 36.256}, {'N', -200, -3.990},
    };
    for (const TableCase& c : cases)
        EXPECT_NEAR(emfFromTemperature(type(c.letter), c.t) * 1e3, c.millivolts, 0.02)
            << c.letter << " " << c.t;
}

TEST(EmfLimits, AreTheFloatEmfsAtTheLimits) {
    const EmfLimits k = emfLimits(type('K'));
    EXPECT_EQ(k.low, static_cast<float>(emfFromTemperature(type('K'), -270)));
    EXPECT_NEAR(k.high, 54.886e-3, 15e-6);
    EXPECT_EQ(emfLimits(type('B')).low, 0);
}

} // namespace
} // namespace voltex
