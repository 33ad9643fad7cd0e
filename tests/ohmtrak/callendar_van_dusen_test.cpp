// The equation against published table values, the alpha/delta/beta relations both ways, and
// the curve check on sets a user might type by mistake.
#include "ohmtrak/callendar_van_dusen.h"
#include "ohmtrak/curve_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace ohmtrak {
namespace {

constexpr CvdCoefficients iec60751{3.9083e-3, -5.775e-7, -4.183e-12};

struct TableValue {
    double t;    // degC
    double ohms; // Pt100, as the standard's table prints it
};

std::string tableCaseName(double t) {
    const int degrees = static_cast<int>(t);
    return (degrees < 0 ? "minus" + std::to_string(-degrees) : std::to_string(degrees)) + "degC";
}

class Iec60751Table : public ::testing::TestWithParam<TableValue> {};

// The table prints the exact value rounded to the last decimal; at 100 degC the exact value,
// 138.5055, lies on the tie, so the check allows half a unit of the last decimal.
TEST_P(Iec60751Table, Pt100MatchesThePrintedValue) {
    const TableValue v = GetParam();
    EXPECT_NEAR(100 * resistanceRatio(iec60751, v.t), v.ohms, 0.0005 + 1e-9) << v.t;
}

INSTANTIATE_TEST_SUITE_P(Pt100, Iec60751Table,
                         ::testing::Values(TableValue{-200, 18.520}, TableValue{-100, 60.256},
                                           TableValue{0, 100.000}, TableValue{100, 138.506},
                                           TableValue{200, 175.856}, TableValue{400, 247.092},
                                           TableValue{600, 313.708}, TableValue{850, 390.481}),
                         [](const auto& p) { return tableCaseName(p.param.t); });

TEST(ResistanceRatio, CActsOnlyAtOrBelowZero) {
    CvdCoefficients withoutC = iec60751;
    withoutC.c = 0;
    EXPECT_EQ(resistanceRatio(iec60751, 300), resistanceRatio(withoutC, 300));
    EXPECT_NE(resistanceRatio(iec60751, -100), resistanceRatio(withoutC, -100));
    EXPECT_EQ(resistanceRatio(iec60751, 0), 1.0);
}

TEST(RatioSlope, IsTheDerivativeOnBothSidesOfZero) {
    for (double t : {-199.0, -120.5, -0.5, 0.5, 250.0, 849.0}) {
        const double h = 1e-3;
        const double numeric =
            (resistanceRatio(iec60751, t + h) - resistanceRatio(iec60751, t - h)) / (2 * h);
        EXPECT_NEAR(ratioSlope(iec60751, t), numeric, 1e-10) << t;
    }
}

// The standard also states its curve as alpha 0.00385055, delta 1.49978574, beta 0.10863383.
TEST(AlphaDeltaBeta, TheStandardsTwoFormsAgree) {
    const CvdCoefficients k = fromAlphaDeltaBeta({0.00385055, 1.49978574, 0.10863383});
    EXPECT_NEAR(k.a, iec60751.a, 1e-9 * std::abs(iec60751.a));
    EXPECT_NEAR(k.b, iec60751.b, 1e-7 * std::abs(iec60751.b));
    EXPECT_NEAR(k.c, iec60751.c, 1e-7 * std::abs(iec60751.c));
    const AlphaDeltaBeta v = toAlphaDeltaBeta(iec60751);
    EXPECT_NEAR(v.alpha, 0.00385055, 1e-15);
    EXPECT_NEAR(v.delta, 1.49978574, 1e-8);
    EXPECT_NEAR(v.beta, 0.10863383, 1e-8);
}

TEST(AlphaDeltaBeta, AlphaIsTheMeanSlopeFromZeroToHundred) {
    const AlphaDeltaBeta v = toAlphaDeltaBeta(iec60751);
    EXPECT_NEAR(v.alpha, (resistanceRatio(iec60751, 100) - 1) / 100, 1e-16);
}

TEST(AlphaDeltaBeta, ConvertsBackToTheSameSet) {
    for (const CvdCoefficients& k :
         {iec60751, CvdCoefficients{3.90802e-3, -5.802e-7, -4.2735e-12},
          CvdCoefficients{3.9739e-3, -5.870e-7, -4.4e-12}, CvdCoefficients{4e-3, -6e-7, 0}}) {
        const CvdCoefficients back = fromAlphaDeltaBeta(toAlphaDeltaBeta(k));
        EXPECT_NEAR(back.a, k.a, 1e-15 * std::abs(k.a));
        EXPECT_NEAR(back.b, k.b, 1e-14 * std::abs(k.b));
        EXPECT_NEAR(back.c, k.c, 1e-14 * std::abs(k.c));
    }
}

struct CurveCase {
    const char* name;
    CvdCoefficients k;
    double lowest;
    double highest;
    std::optional<CurveFault> fault;
};

class CurveCheck : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveCheck, FindsTheFault) {
    const CurveCase c = GetParam();
    EXPECT_EQ(checkCurve(c.k, c.lowest, c.highest), c.fault);
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Sets, CurveCheck,
    ::testing::Values(
        CurveCase{"Iec60751", iec60751, -200, 850, std::nullopt},
        CurveCase{"LinearOnly", {3.85e-3, 0, 0}, -200, 850, std::nullopt},
        CurveCase{"NotANumber", {nan, -5.775e-7, -4.183e-12}, -200, 850, CurveFault::NotFinite},
        CurveCase{"Infinite", {3.9e-3, -inf, 0}, -200, 850, CurveFault::NotFinite},
        CurveCase{"BeyondFloat", {3.9e-3, -5.8e-7, -1e39}, -200, 850, CurveFault::NotFinite},
        CurveCase{"ZeroA", {0, -5.775e-7, -4.183e-12}, -200, 850, CurveFault::NotRising},
        CurveCase{"NegativeA", {-3.9e-3, 0, 0}, -200, 850, CurveFault::NotRising},
        // The slope A + 2B*t reaches zero before 850 degC.
        CurveCase{"FallsAtTheTop", {3.9e-3, -2.5e-6, 0}, -200, 850, CurveFault::NotRising},
        // C > 0 bends the curve back down towards -200 degC.
        CurveCase{"FallsAtTheBottom", {3.9e-3, -5.8e-7, 1e-10}, -200, 850, CurveFault::NotRising},
        CurveCase{
            "NegativeAtTheBottom", {3.9e-3, -5.8e-7, -1e-10}, -200, 850, CurveFault::NotPositive},
        CurveCase{"SteepensTooMuch", {3.9e-3, 3e-6, 0}, -200, 850, CurveFault::TooSteep},
        // Rising at -200, 0 and 10 degC, but falling around -100 degC: only the turning point
        // of the slope shows it.
        CurveCase{"DipsBetweenTheEnds", {4e-3, 1e-4, -9e-10}, -200, 10, CurveFault::NotRising}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CurveCheck, EveryFaultHasAShortText) {
    for (CurveFault f : {CurveFault::NotFinite, CurveFault::NotPositive, CurveFault::NotRising,
                         CurveFault::TooSteep}) {
        EXPECT_FALSE(curveFaultText(f).empty());
        EXPECT_LE(curveFaultText(f).size(), 60u);
    }
}

} // namespace
} // namespace ohmtrak
