// The rows of the coefficient-set table, the settings that take a set or a nominal resistance,
// the text of --coefficients, and the inverse of every set over the whole range.
#include "ohmtrak/coefficient_sets.h"
#include "ohmtrak/curve_check.h"
#include "ohmtrak/set_text.h"
#include "ohmtrak/thermometer_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace ohmtrak {
namespace {

// Follows a coefficient set from the built-in table or the option text into a PrtModel and out
// again as printed text. Table rows are found by name, checked from -200 to 850 degC and run from
// temperature to resistance and back. The parsers judge only the form of the text, while the
// setters judge the curve and the nominal resistance. A setter returns a message when it refuses
// and nothing when it accepts, so EXPECT_FALSE on a setter means success.
TEST(CoefficientSets, TheProgramsOwnSetComesFirstAndStaysBitForBit) {
    const CoefficientSet& own = ownCoefficientSet();
    EXPECT_EQ(&own, &coefficientSets().front());
    EXPECT_EQ(own.values.a, static_cast<double>(3.90802e-3f));
    EXPECT_EQ(own.values.b, static_cast<double>(-5.802e-7f));
    EXPECT_EQ(own.values.c, static_cast<double>(-4.2735e-12f));
    EXPECT_TRUE(isOwnSet(PrtModel{}.coefficients));
    EXPECT_TRUE(isOwnSet(certificateSet(own.values))) << "the values decide, not the name";
    EXPECT_FALSE(isOwnSet(*findCoefficientSet("iec60751")));
}

// Each published curve has the alpha it is known by: the mean slope from 0 to 100 degC.
TEST(CoefficientSets, EachRowRisesOverTheRangeAndHasItsPublishedAlpha) {
    const std::pair<const char*, double> alphas[] = {
        {"ipts68", 0.003850}, {"iec60751", 0.00385055}, {"jis1604", 0.003916}, {"us392", 0.00392}};
    std::set<std::string_view> names;
    for (const CoefficientSet& set : coefficientSets()) {
        EXPECT_FALSE(checkCurve(set.values, -200, 850)) << set.name;
        EXPECT_FALSE(set.source.empty()) << set.name;
        // insert reports false in second when the name is already there.
        EXPECT_TRUE(names.insert(set.name).second) << set.name << " is named twice";
    }
    for (const auto& [name, alpha] : alphas) {
        const auto set = findCoefficientSet(name);
        ASSERT_TRUE(set) << name;
        // This tolerance is wider than the 5.5e-7 between the alphas of ipts68 and iec60751, so it
        // cannot tell those two rows apart.
        EXPECT_NEAR(toAlphaDeltaBeta(set->values).alpha, alpha, 1e-6) << name;
    }
    EXPECT_FALSE(findCoefficientSet("iec751"));
}

class InverseRoundTrip : public ::testing::TestWithParam<float> {};

TEST_P(InverseRoundTrip, EverySetGivesBackItsTemperatureWithinAThousandthOfADegree) {
    PrtModel model;
    model.nominalResistance = GetParam();
    for (const CoefficientSet& set : coefficientSets()) {
        model.coefficients = set;
        // 4200 steps of 0.25 degC run from -200 to 850 with both ends included. Multiples of 0.25
        // in this range are exact in a float, so t carries no rounding error of its own.
        for (int i = 0; i <= 1050 * 4; ++i) {
            const float t = -200.0f + 0.25f * static_cast<float>(i);
            const InverseResult back =
                temperatureFromResistance(model, resistanceFromTemperature(model, t));
            // ASSERT rather than EXPECT, so a broken inverse stops at its first temperature
            // instead of reporting thousands.
            ASSERT_TRUE(back.converged) << set.name << " " << t;
            ASSERT_NEAR(back.t, t, 0.001) << set.name << " " << t;
        }
    }
}

// The cast to int drops the decimals, since a test name may not contain a point.
INSTANTIATE_TEST_SUITE_P(NominalResistances, InverseRoundTrip,
                         ::testing::Values(10.0f, 100.0f, 500.0f, 1000.0f, 10000.0f),
                         [](const auto& p) { return std::to_string(static_cast<int>(p.param)); });

TEST(ThermometerSettings, ARefusedValueLeavesTheModelAsItWas) {
    PrtModel model;
    const CoefficientSet iec = *findCoefficientSet("iec60751");
    EXPECT_FALSE(setThermometer(model, 1000, iec));
    EXPECT_EQ(model.nominalResistance, 1000.0f);
    EXPECT_EQ(model.coefficients.name, "iec60751");
    // The slope 3.9e-3 - 5e-6 * t reaches zero at 780 degC, before the top of the range.
    const CoefficientSet falling = certificateSet({3.9e-3, -2.5e-6, 0});
    // The 100 offered here is acceptable by itself; that the model still holds 1000 afterwards
    // shows that neither half of a refused pair is stored.
    EXPECT_EQ(setThermometer(model, 100, falling), curveFaultText(CurveFault::NotRising));
    EXPECT_EQ(setThermometer(model, 0, iec), "A nominal resistance must be above zero.");
    EXPECT_EQ(setCoefficients(model, falling), curveFaultText(CurveFault::NotRising));
    EXPECT_EQ(model.nominalResistance, 1000.0f);
    EXPECT_EQ(model.coefficients.name, "iec60751");
    // 1e-50 is above zero as a double but becomes zero as a float, and 1e39 overflows one. 2e6
    // fits a float but is too large, while 1e6 is still accepted below.
    for (double bad : {0.0, -1.0, 1e-50, 2e6, std::nan(""), HUGE_VAL, 1e39}) {
        EXPECT_TRUE(setNominalResistance(model, bad)) << bad;
        EXPECT_EQ(model.nominalResistance, 1000.0f) << bad;
    }
    EXPECT_FALSE(setNominalResistance(model, 1e6));
}

TEST(CoefficientsOption, TakesANameOrThreeNumbers) {
    const auto named = parseCoefficientsOption("iec60751");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->values, findCoefficientSet("iec60751")->values);
    // Spaces around the numbers and a capital E are allowed.
    const auto given = parseCoefficientsOption(" 3.9083E-3, -5.775e-7 ,-4.183e-12");
    ASSERT_TRUE(given);
    EXPECT_EQ(given->values, (CvdCoefficients{3.9083e-3, -5.775e-7, -4.183e-12}));
    EXPECT_EQ(given->name, "certificate");
    for (const char* bad : {"", "iec751", "3.9e-3,-5.8e-7", "3.9e-3,-5.8e-7,0,1", "3.9e-3,,0",
                            "3.9e-3,-5.8e-7,0x", "1k,0,0"})
        EXPECT_FALSE(parseCoefficientsOption(bad)) << bad;
    // A set that reads well but does not rise is refused by the setter that takes it.
    PrtModel model;
    // At -200 degC the slope is 3.9e-3 - 4e-3, just below zero.
    const auto falling = parseCoefficientsOption("3.9e-3,1e-5,0");
    ASSERT_TRUE(falling);
    EXPECT_EQ(setCoefficients(model, *falling), curveFaultText(CurveFault::NotRising));
    EXPECT_TRUE(isOwnSet(model.coefficients));
}

TEST(NumberList, ReadsPlainNumbersOnly) {
    EXPECT_EQ(parseNumberList("100, +3.9083e-3,-5.775E-7"),
              (std::vector<double>{100, 3.9083e-3, -5.775e-7}));
    for (const char* bad : {"", ",", "1,", "1 2", "1k", "++1", "1e", "0x10"})
        EXPECT_FALSE(parseNumberList(bad)) << bad;
}

TEST(SetText, WritesCoefficientsShortAndExact) {
    EXPECT_EQ(coefficientNumberText(3.9083e-3), "3.9083e-3");
    EXPECT_EQ(coefficientNumberText(-5.775e-7), "-5.775e-7");
    // The widened float is not exactly -4.2735e-12, but the difference lies beyond the digits
    // written.
    EXPECT_EQ(coefficientNumberText(static_cast<double>(-4.2735e-12f)), "-4.2735e-12");
    // Seven significant digits are kept at most.
    EXPECT_EQ(coefficientNumberText(3.9083123456e-3), "3.908312e-3");
    EXPECT_EQ(coefficientNumberText(0), "0");
    EXPECT_EQ(coefficientNumberText(1.5), "1.5");
    EXPECT_EQ(coefficientsLine(*findCoefficientSet("iec60751")),
              "Coefficients iec60751: A=3.9083e-3 B=-5.775e-7 C=-4.183e-12");
    // Each number has a minus sign and a nonzero seventh digit, so no trailing zeros can be
    // dropped to shorten the line.
    const std::string widest =
        coefficientsLine(certificateSet({-3.9083011e-3, -5.7750011e-7, -4.1830011e-12}));
    EXPECT_LE(widest.size(), 74u) << widest;
}

} // namespace
} // namespace ohmtrak
