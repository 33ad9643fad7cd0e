// The least-squares fit: a known set recovered from its own points, sensible residuals from
// points with noise, the parts kept from the previous set, and the points it refuses.
#include "ohmtrak/coefficient_fit.h"
#include "ohmtrak/least_squares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace ohmtrak {
namespace {

// Points computed from a known coefficient set go through fitCoefficients, and the outcome is
// compared with what went in. Exact points must return R0, A, B and C with residuals near zero,
// points with a fixed noise list must return a nearby set, and unusable points must return the
// matching refusal instead of a fit. The previous set passed with the points matters in the cases
// where they cannot settle C or delta. The closing tests call solveLeastSquares alone, on systems
// small enough to check by hand.
constexpr CvdCoefficients iec60751{3.9083e-3, -5.775e-7, -4.183e-12};
constexpr CvdCoefficients ipts68{3.90802e-3, -5.802e-7, -4.2735e-12};
constexpr CvdCoefficients jis1604{3.9739e-3, -5.870e-7, -4.4e-12};
constexpr double lowest = -200;
constexpr double highest = 850;

// Keeps the order of the temperatures, so index i means the same point in both lists. The
// resistances come from resistanceRatio itself, so a recovered set shows that the fit inverts that
// equation, not that the equation is right.
std::vector<CalibrationPoint> pointsOf(const CvdCoefficients& k, double r0,
                                       const std::vector<double>& temperatures) {
    std::vector<CalibrationPoint> points;
    for (double t : temperatures) points.push_back({t, r0 * resistanceRatio(k, t)});
    return points;
}

// ADD_FAILURE records a refusal but does not stop the test, so the caller carries on with a
// value-initialised fit. Callers therefore assert the number of residuals before they index them.
CoefficientFit fitted(const FitOutcome& outcome) {
    if (const auto* refusal = std::get_if<FitRefusal>(&outcome)) {
        ADD_FAILURE() << "refused: " << fitRefusalText(*refusal);
        return {};
    }
    return std::get<CoefficientFit>(outcome);
}

// The tolerance scales with the expected value because the coefficients differ by nine orders of
// magnitude: 1e-9 of A is about 3.9e-12, nearly the whole of C. An expected value of zero would
// demand exact equality.
void expectRelative(double actual, double expected, double relative, const char* what) {
    EXPECT_NEAR(actual, expected, relative * std::abs(expected)) << what;
}

struct ExactCase {
    const char* name;
    CvdCoefficients k;
    double r0;
    std::vector<double> temperatures;
    CvdCoefficients previous; // gives C (no point below 0) or delta (two points above)
    // True in the cases with a point below zero.
    bool cFitted;
    // True in the cases with exactly two points at or above zero.
    bool deltaKept;
};

class ExactRecovery : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactRecovery, GivesBackTheSetAndZeroResiduals) {
    const ExactCase c = GetParam();
    const auto points = pointsOf(c.k, c.r0, c.temperatures);
    const CoefficientFit fit = fitted(fitCoefficients(points, c.previous, lowest, highest));
    expectRelative(fit.nominalResistance, c.r0, 1e-9, "R0");
    expectRelative(fit.coefficients.a, c.k.a, 1e-9, "A");
    expectRelative(fit.coefficients.b, c.k.b, 1e-9, "B");
    expectRelative(fit.coefficients.c, c.k.c, 1e-9, "C");
    EXPECT_EQ(fit.cFitted, c.cFitted);
    EXPECT_EQ(fit.deltaKept, c.deltaKept);
    ASSERT_EQ(fit.residuals.size(), points.size());
    for (const PointResidual& r : fit.residuals) {
        EXPECT_NEAR(r.ohms, 0, 1e-9 * c.r0);
        // A fixed limit works for every R0 because R0 cancels: an error of 1e-9 * R0 divided by
        // the slope at 850 degC, about 2.9e-3 * R0, is 3.4e-7 degC.
        EXPECT_NEAR(r.celsius, 0, 1e-6);
    }
}

// Where everything is fitted, the previous set differs from the true one, so a value leaking from
// it would show. Where C or delta is kept, the previous set must hold the true value, or the
// recovery could not be exact.
INSTANTIATE_TEST_SUITE_P(
    Sets, ExactRecovery,
    ::testing::Values(
        ExactCase{"Pt100AcrossTheRange",
                  iec60751,
                  100,
                  {-200, -100, -40, 0, 100, 232, 420, 660, 850},
                  ipts68,
                  true,
                  false},
        ExactCase{"Pt1000FourPoints", jis1604, 1000, {-80, 0, 150, 300}, ipts68, true, false},
        ExactCase{"Pt10kThreePointsAboveZero",
                  iec60751,
                  10000,
                  {0.01, 231.928, 419.527},
                  {0, 0, iec60751.c},
                  false,
                  false},
        ExactCase{"CertificateR0",
                  ipts68,
                  99.9873,
                  {-196, -38.8344, 0.01, 29.7646, 156.5985, 660.323},
                  iec60751,
                  true,
                  false},
        // Two points above zero fix R0 and alpha; delta comes from the previous set.
        ExactCase{"TwoPointsWithDeltaKept", iec60751, 500, {0, 100}, iec60751, false, true},
        ExactCase{"TwoAboveOneBelow", jis1604, 100, {-100, 50, 400}, jis1604, true, true}),
    [](const auto& p) { return std::string(p.param.name); });

// Points of a Pt100 read with noise of a few milliohms, as a bench sees them.
TEST(NoisyPoints, GiveACloseSetAndResidualsOfTheNoiseSize) {
    const std::vector<double> temperatures = {-196, -100, -40, 0, 100, 200, 420, 660, 850};
    // A fixed list rather than random numbers, so the bounds below meet the same data in every
    // run.
    const std::vector<double> noise = {0.003,  -0.002, 0.001,  -0.001, 0.002,
                                       -0.003, 0.002,  -0.001, 0.001};
    auto points = pointsOf(iec60751, 100, temperatures);
    for (std::size_t i = 0; i < points.size(); ++i) points[i].resistance += noise[i];
    const CoefficientFit fit = fitted(fitCoefficients(points, ipts68, lowest, highest));
    EXPECT_NEAR(fit.nominalResistance, 100, 0.002);
    expectRelative(fit.coefficients.a, iec60751.a, 2e-5, "A");
    expectRelative(fit.coefficients.b, iec60751.b, 1e-4, "B");
    // C has the loosest bound because its term is small: about 0.93 ohm at -196 degC, 0.084 at
    // -100 and 0.004 at -40, the last no larger than the noise.
    expectRelative(fit.coefficients.c, iec60751.c, 0.05, "C");
    ASSERT_EQ(fit.residuals.size(), points.size());
    double upperSum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PointResidual& r = fit.residuals[i];
        EXPECT_LE(std::abs(r.ohms), 0.004) << temperatures[i];
        // Six points share R0, A and B, and three share C, so the curve cannot pass through them
        // all; an exact zero would suggest a residual that was never filled in.
        EXPECT_NE(r.ohms, 0) << temperatures[i];
        // A Pt100 changes by 0.17 to 0.43 ohm per degC over the range.
        EXPECT_GT(std::abs(r.celsius), std::abs(r.ohms) / 0.44) << temperatures[i];
        EXPECT_LT(std::abs(r.celsius), std::abs(r.ohms) / 0.17) << temperatures[i];
        // The curve rises, so an error in ohms and its equivalent in degrees have the same sign.
        EXPECT_EQ(r.celsius > 0, r.ohms > 0) << temperatures[i];
        if (temperatures[i] >= 0) upperSum += r.ohms;
    }
    // With R0 among the unknowns, the residuals of the points it was fitted to add up to zero.
    EXPECT_NEAR(upperSum, 0, 1e-12);
}

TEST(FitCoefficients, KeepsThePreviousCWithoutPointsBelowZero) {
    const auto points = pointsOf(iec60751, 100, {0, 100, 200, 300});
    const CoefficientFit fit = fitted(fitCoefficients(points, jis1604, lowest, highest));
    // Exact equality, because C is to be carried over and not recomputed. The points were made
    // with -4.183e-12, so -4.4e-12 can only come from the previous set.
    EXPECT_EQ(fit.coefficients.c, jis1604.c);
    EXPECT_FALSE(fit.cFitted);
}

struct RefusalCase {
    const char* name;
    std::vector<CalibrationPoint> points;
    FitRefusal refusal;
};

class FitRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FitRefusals, SaysWhy) {
    const RefusalCase c = GetParam();
    const FitOutcome outcome = fitCoefficients(c.points, iec60751, lowest, highest);
    // Must stop the test here, since std::get on the other alternative would throw.
    ASSERT_TRUE(std::holds_alternative<FitRefusal>(outcome));
    EXPECT_EQ(std::get<FitRefusal>(outcome), c.refusal);
    EXPECT_FALSE(fitRefusalText(c.refusal).empty());
    EXPECT_LE(fitRefusalText(c.refusal).size(), 60u);
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Evenly rising from 0 degC and 100 ohm to 500 degC and 290 ohm, so nothing but the count gives a
// reason to refuse.
std::vector<CalibrationPoint> elevenPoints() {
    std::vector<CalibrationPoint> points;
    for (int i = 0; i < 11; ++i) points.push_back({50.0 * i, 100 + 19.0 * i});
    return points;
}

// Some cases also fix the order of the checks: ZeroOhms lies outside the range too, yet its
// resistance is reported, and an infinite temperature is NotFinite, not OutsideRange. 1e39 is
// finite as a double but exceeds the largest float. In OneAboveZero the point at 0 degC is the one
// that counts. TurnsOver gives a parabola that peaks near 528 degC, inside the range.
// BelowZeroBendsBack has 60 ohm at -200 degC, far above the usual 18.5, which forces C positive.
INSTANTIATE_TEST_SUITE_P(
    Points, FitRefusals,
    ::testing::Values(
        RefusalCase{"None", {}, FitRefusal::PointCount},
        RefusalCase{"One", {{0, 100}}, FitRefusal::PointCount},
        RefusalCase{"Eleven", elevenPoints(), FitRefusal::PointCount},
        RefusalCase{"NotANumber", {{0, 100}, {100, nan}}, FitRefusal::NotFinite},
        RefusalCase{"InfiniteTemperature", {{0, 100}, {inf, 138.5}}, FitRefusal::NotFinite},
        RefusalCase{"BeyondFloat", {{0, 100}, {100, 1e39}}, FitRefusal::NotFinite},
        RefusalCase{"ZeroOhms", {{0, 100}, {-250, 0}}, FitRefusal::ResistanceNotPositive},
        RefusalCase{"NegativeOhms", {{0, 100}, {100, -138.5}}, FitRefusal::ResistanceNotPositive},
        RefusalCase{"AboveTheRange", {{0, 100}, {900, 405}}, FitRefusal::OutsideRange},
        RefusalCase{
            "BelowTheRange", {{-210, 14}, {0, 100}, {100, 138.5}}, FitRefusal::OutsideRange},
        RefusalCase{"SameTemperature",
                    {{0, 100}, {100, 138.5}, {100, 138.6}},
                    FitRefusal::RepeatedTemperature},
        RefusalCase{"AlmostSameTemperature",
                    {{0, 100}, {100, 138.5}, {100.005, 138.6}},
                    FitRefusal::RepeatedTemperature},
        RefusalCase{
            "OneAboveZero", {{-100, 60.3}, {-50, 80.3}, {0, 100}}, FitRefusal::FewAboveZero},
        RefusalCase{"Falling", {{0, 100}, {100, 90}, {200, 80}}, FitRefusal::NotRising},
        RefusalCase{"TurnsOver", {{0, 100}, {400, 250}, {850, 200}}, FitRefusal::NotRising},
        RefusalCase{"BelowZeroBendsBack",
                    {{-200, 60}, {0, 100}, {100, 138.5}, {200, 175.9}},
                    FitRefusal::NotRising}),
    [](const auto& p) { return std::string(p.param.name); });

// The first argument lists columns, not rows: the ones of the intercept, then x. The line gives 2,
// 5, 8 and the residuals turn that into 3, 3, 9; being orthogonal to the columns, they leave the
// solution at 2 and 3.
TEST(LeastSquares, SolvesAnOverdeterminedLine) {
    // y = 2 + 3x with residuals +1, -2, +1 (orthogonal to both columns).
    const auto x = solveLeastSquares({{1, 1, 1}, {0, 1, 2}}, {3, 3, 9});
    ASSERT_TRUE(x);
    EXPECT_NEAR((*x)[0], 2, 1e-14);
    EXPECT_NEAR((*x)[1], 3, 1e-14);
}

// Three ways to have no unique answer: a second column twice the first, three unknowns with two
// rows, and no columns at all.
TEST(LeastSquares, RefusesDependentColumns) {
    EXPECT_FALSE(solveLeastSquares({{1, 2, 3}, {2, 4, 6}}, {1, 2, 3}));
    EXPECT_FALSE(solveLeastSquares({{1, 2}, {0, 1}, {1, 1}}, {1, 2}));
    EXPECT_FALSE(solveLeastSquares({}, {1, 2}));
}

} // namespace
} // namespace ohmtrak
