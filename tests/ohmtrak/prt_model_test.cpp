// The resistance equation and its inverse at the points a user checks first, the region near
// zero ohms where single precision runs out, and the two degenerate cases that must not divide
// by zero.
#include "ohmtrak/prt_model.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ohmtrak {
namespace {

// The field is set directly, without the checks of option 8, so that tests can use nominal
// resistances such as 0 and 3e38. The coefficients stay at the model's defaults.
PrtModel modelWithNominal(float r0) {
    PrtModel model;
    model.nominalResistance = r0;
    return model;
}

TEST(ResistanceFromTemperature, Pt100AtZeroIsExactlyTheNominalResistance) {
    // Exact equality is right here: at 0 degC each term with t vanishes and the result is 100 * 1.
    EXPECT_EQ(resistanceFromTemperature(PrtModel{}, 0.0f), 100.0);
}

struct ResistancePoint {
    float t;
    double ohms; // Pt100, worked out by hand from the equation
    double tolerance;
};

class ResistanceAtCheckpoint : public ::testing::TestWithParam<ResistancePoint> {};

TEST_P(ResistanceAtCheckpoint, MatchesTheEquation) {
    const ResistancePoint p = GetParam();
    EXPECT_NEAR(resistanceFromTemperature(PrtModel{}, p.t), p.ohms, p.tolerance) << p.t;
}

// Each term expanded by hand, e.g. 100 degC: 100 * (1 + 0.390802 - 0.005802) = 138.5, and
// -200 degC: 100 * (1 - 0.781604 - 0.023208 - 0.0102564) = 18.49316. The float coefficients
// move the results by a few parts in 1e8.
INSTANTIATE_TEST_SUITE_P(Pt100, ResistanceAtCheckpoint,
                         ::testing::Values(ResistancePoint{100.0f, 138.5, 1e-4},
                                           ResistancePoint{-200.0f, 18.49316, 1e-4},
                                           ResistancePoint{850.0f, 390.26225, 1e-4},
                                           ResistancePoint{851.0f, 390.55436, 1e-4},
                                           ResistancePoint{902.5f, 405.44115, 1e-4},
                                           ResistancePoint{903.0f, 405.58418, 1e-4},
                                           ResistancePoint{-252.5f, -4.80173, 1e-4}),
                         [](const auto& c) { return testing_support::caseNameOf(c.param.t); });

TEST(ResistanceFromTemperature, BelowAboutMinus242TheResistanceTurnsNegative) {
    const PrtModel model;
    // The equation gives about +0.86 ohms at -240 degC and -1.40 at -245, so the sign changes
    // between the two. The lowest accepted temperature therefore has a negative resistance, about
    // -4.8 ohms, which callers must be able to handle.
    EXPECT_GT(resistanceFromTemperature(model, -240.0f), 0.0);
    EXPECT_LT(resistanceFromTemperature(model, -245.0f), 0.0);
    const double atLowestAccepted = resistanceFromTemperature(model, -252.5f);
    EXPECT_LT(atLowestAccepted, 0.0);
    EXPECT_GT(atLowestAccepted, -10.0);
}

TEST(ResistanceFromTemperature, CoefficientCActsOnlyAtOrBelowZero) {
    PrtModel withoutC;
    withoutC.coefficients.values.c = 0;
    const PrtModel model;
    // Above zero the C term adds nothing, so both models must agree exactly. At -100 degC it is C
    // * -200 * -1e6, which takes about 0.085 ohms off a Pt100.
    EXPECT_EQ(resistanceFromTemperature(model, 300.0f),
              resistanceFromTemperature(withoutC, 300.0f));
    EXPECT_NE(resistanceFromTemperature(model, -100.0f),
              resistanceFromTemperature(withoutC, -100.0f));
}

TEST(ResistanceFromTemperature, ScalesInProportionToTheNominalResistance) {
    const PrtModel pt100;
    const PrtModel pt1000 = modelWithNominal(1000);
    for (float t : {-252.5f, -200.0f, -38.5f, 0.0f, 25.0f, 419.5f, 850.0f, 902.5f}) {
        const double r100 = resistanceFromTemperature(pt100, t);
        // The two sides round at different steps, so they may differ in the last bits. The
        // allowance is relative to the resistance, with a small fixed part added.
        EXPECT_NEAR(resistanceFromTemperature(pt1000, t), 10 * r100, 1e-12 * std::abs(r100) + 1e-12)
            << t;
    }
}

struct LimitsCase {
    float nominal;
    float lowest;
    float highest;
    float tolerance;
};

// The limits follow the nominal resistance; beyond the float range the upper one is infinite.
TEST(ResistanceLimits, AreTheResistancesAtTheTemperatureLimits) {
    const float inf = std::numeric_limits<float>::infinity();
    // For 3e38 the lower limit, 0.1849316 * 3e38 = 5.548e37, still fits a float, but the upper one
    // would be about 1.17e39, above the largest float of about 3.4e38. The zero case has no
    // tolerance and must be exact.
    const LimitsCase cases[] = {{100, 18.49316f, 390.26225f, 1e-4f},
                                {1000, 184.9316f, 3902.6225f, 1e-3f},
                                {0, 0, 0, 0},
                                {3e38f, 5.548e37f, inf, 1e34f}};
    for (const LimitsCase& c : cases) {
        const ResistanceLimits limits = resistanceLimits(modelWithNominal(c.nominal));
        EXPECT_NEAR(limits.lowest, c.lowest, c.tolerance) << c.nominal;
        // Infinity needs its own comparison: EXPECT_NEAR would subtract infinity from infinity,
        // get NaN and fail.
        if (c.highest == inf)
            EXPECT_EQ(limits.highest, inf);
        else
            EXPECT_NEAR(limits.highest, c.highest, c.tolerance) << c.nominal;
    }
}

TEST(ResistanceFromTemperature, ZeroNominalResistanceGivesZeroEverywhere) {
    const PrtModel model = modelWithNominal(0);
    for (float t : {-252.5f, -200.0f, 0.0f, 100.0f, 850.0f}) {
        // At -252.5 degC the sum is negative, so the product with 0 is -0.0, which still compares
        // equal to 0.0.
        EXPECT_EQ(resistanceFromTemperature(model, t), 0.0) << t;
    }
}

TEST(TemperatureFromResistance, NominalResistanceNeedsNoCorrection) {
    const InverseResult result = temperatureFromResistance(PrtModel{}, 100);
    EXPECT_TRUE(result.converged);
    // At the nominal resistance the starting estimate is already 0 degC, so the search ends before
    // its first correction.
    EXPECT_EQ(result.steps, 0);
    EXPECT_EQ(result.t, 0.0f);
}

struct InversePoint {
    double ohms;
    float r0;
    float expected; // degC
    double tolerance;
};

class InverseAtCheckpoint : public ::testing::TestWithParam<InversePoint> {};

TEST_P(InverseAtCheckpoint, ConvergesWithinAFewCorrections) {
    const InversePoint p = GetParam();
    const InverseResult result = temperatureFromResistance(modelWithNominal(p.r0), p.ohms);
    // ASSERT ends the case here, so the step count and the temperature are judged only for a
    // search that converged.
    ASSERT_TRUE(result.converged) << p.ohms;
    EXPECT_LE(result.steps, 12) << p.ohms;
    EXPECT_NEAR(result.t, p.expected, p.tolerance) << p.ohms;
}

// Most points come in pairs, a Pt100 and a Pt1000 with ten times the ohms, which must give the
// same temperature. Values outside -200 to 850 degC are solved as they are and not clamped, for
// example 18.4 ohms at -200.215.
INSTANTIATE_TEST_SUITE_P(
    Checkpoints, InverseAtCheckpoint,
    ::testing::Values(
        InversePoint{138.5, 100, 100.0f, 2e-3}, InversePoint{1385, 1000, 100.0f, 2e-3},
        InversePoint{18.49316, 100, -200.0f, 2e-3}, InversePoint{184.9316, 1000, -200.0f, 2e-3},
        InversePoint{390.26225, 100, 850.0f, 3e-3}, InversePoint{3902.6225, 1000, 850.0f, 3e-3},
        // 400 ohms lies beyond 850 degC, 409 beyond even the margin
        InversePoint{400, 100, 883.553f, 3e-3}, InversePoint{409, 100, 914.972f, 3e-3},
        InversePoint{18.4, 100, -200.215f, 2e-3}, InversePoint{5, 100, -230.742f, 2e-3}),
    [](const auto& c) { return testing_support::caseNameOf(c.param.ohms, c.param.r0); });

// Near -242 degC neighbouring floats are about 1.5e-5 degC apart. At roughly 0.45 ohms per degree
// that is a step of about 7e-6 ohms on a Pt100, against the 1e-6 allowed at 1 ohm.
TEST(TemperatureFromResistance, NearZeroOhmsTheToleranceCannotBeMet) {
    // A single-precision temperature moves the resistance in steps of micro-ohms here, too
    // coarse for one part per million of an ohm or less.
    for (float r0 : {100.0f, 1000.0f}) {
        const PrtModel model = modelWithNominal(r0);
        for (double r : {-0.05, -0.001, 1e-4, 0.01, 0.3, 0.5, 1.0, 2.0}) {
            // r is given for a Pt100 and scaled by r0 / 100, so both thermometers are tried at the
            // same points of the curve.
            const InverseResult result = temperatureFromResistance(model, r * r0 / 100);
            EXPECT_FALSE(result.converged) << r0 << " " << r;
            // The search stops only because its steps run out, so the count must equal the limit
            // exactly.
            EXPECT_EQ(result.steps, shell::fixedSlopeStepLimit) << r0 << " " << r;
        }
    }
}

TEST(TemperatureFromResistance, FromAFewOhmsUpEveryResistanceConverges) {
    for (float r0 : {100.0f, 1000.0f}) {
        const PrtModel model = modelWithNominal(r0);
        // Counting in whole hundredths of an ohm keeps rounding errors from adding up over the
        // loop. It runs from 3.30 to 410 ohms for a Pt100, and over ten times that for a Pt1000.
        for (int centiOhms = 330; centiOhms <= 41000; centiOhms += 7) {
            const double r = centiOhms / 100.0 * r0 / 100;
            const InverseResult result = temperatureFromResistance(model, r);
            ASSERT_TRUE(result.converged) << r0 << " " << r;
            EXPECT_LE(result.steps, 12) << r0 << " " << r;
        }
    }
}

TEST(TemperatureFromResistance, ZeroOhmsOrZeroNominalFailsWithoutIterating) {
    struct Case {
        float r0;
        double ohms;
    };
    // -0.0 is included because it must be caught as zero as well. Zero steps shows that these
    // inputs are turned away before the first correction.
    for (Case c : {Case{100, 0.0}, Case{100, -0.0}, Case{0, 0.0}, Case{0, 50.0}, Case{1000, 0.0}}) {
        const InverseResult result = temperatureFromResistance(modelWithNominal(c.r0), c.ohms);
        EXPECT_FALSE(result.converged) << c.r0 << " " << c.ohms;
        EXPECT_EQ(result.steps, 0) << c.r0 << " " << c.ohms;
    }
}

TEST(TemperatureFromResistance, NonFiniteInputFails) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double r : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(temperatureFromResistance(PrtModel{}, r).converged) << r;
    }
}

TEST(TemperatureFromResistance, AHugeNominalResistanceStillConverges) {
    const PrtModel model = modelWithNominal(3e38f);
    // At 500 degC the factor is about 2.809, so r is about 8.4e38: too large for a float but fine
    // as a double. The inverse must therefore not narrow the ohms.
    const double r = resistanceFromTemperature(model, 500.0f);
    const InverseResult result = temperatureFromResistance(model, r);
    ASSERT_TRUE(result.converged);
    EXPECT_NEAR(result.t, 500.0f, 2e-3);
}

// The equation term by term as it was first written: both powers with std::pow, and the C term
// added (as zero) above 0 degC too. A faster form must give the same bits everywhere.
double termByTerm(const PrtModel& model, float t) {
    const double td = t;
    const CvdCoefficients& set = model.coefficients.values;
    const double c = td > 0 ? 0.0 : static_cast<double>(set.c);
    double sum = set.a * td + 1.0;
    sum = sum + set.b * std::pow(td, 2);
    sum = sum + c * (td - 100) * std::pow(td, 3);
    return model.nominalResistance * sum;
}

TEST(ResistanceFromTemperature, EveryBitIsThatOfTheTermByTermEquation) {
    constexpr int count = 1'000'000;
    for (const CoefficientSet& set : coefficientSets()) {
        PrtModel model;
        model.coefficients = set;
        int differing = 0;
        for (int i = 0; i < count; ++i) {
            // -300 .. 1200 degC, past both limits, with 0 and its neighbours among the values.
            const float t = -300.0f + 1500.0f * static_cast<float>(i) / (count - 1);
            // Besides t, each pass tries the smallest float above zero multiplied by -1, 0 or 1.
            // That puts values directly on both sides of the point where the C term switches off.
            for (float v : {t, std::nextafter(0.0f, 1.0f) * static_cast<float>(i % 3 - 1)}) {
                const double got = resistanceFromTemperature(model, v);
                const double want = termByTerm(model, v);
                // Comparing bit patterns also tells -0.0 from 0.0, which == would not. Every
                // difference is counted, but only the first three of a set are reported, so that a
                // broken formula does not flood the log.
                if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(want) &&
                    ++differing <= 3)
                    ADD_FAILURE() << set.name << " at " << v << ": " << got << " vs " << want;
            }
        }
        EXPECT_EQ(differing, 0) << set.name;
    }
}

} // namespace
} // namespace ohmtrak
