// Resistances across the whole range against a separate long double evaluation of the
// Callendar-Van Dusen equation (nested form, coefficients as decimal constants), compared to
// the last digit the screen shows, and each resistance converted back to its temperature.
#include "ohmtrak/prt_model.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ohmtrak {
namespace {

long double referenceResistance(long double r0, long double t) {
    const long double a = 3.90802e-3L;
    const long double b = -5.802e-7L;
    const long double c = t <= 0 ? -4.2735e-12L : 0.0L;
    // 1 + t * (A + t * (B + t * (-100 C + t * C)))
    return r0 * (1 + t * (a + t * (b + t * (-100 * c + t * c))));
}

// What the screen shows of a resistance of 10 to 1000 ohms (three decimals of the mantissa
// in "+###.###", which is held as a float), and of a temperature (two decimals).
long long shownMilliOhms(long double ohms) {
    return std::llround(static_cast<double>(static_cast<float>(ohms)) * 1000);
}
long long shownCentiDegrees(float t) {
    return std::llround(static_cast<double>(t) * 100);
}

const std::vector<float>& temperatures() {
    // Every 50 degC and the fixed points of the temperature scale that fall in the range
    // (mercury, water, gallium, indium, tin, zinc, aluminium) and a few odd values.
    static const std::vector<float> values = {
        -200, -195.5f, -150,      -100, -50,      -38.8344f, -12.25f, 0,   0.01f,   29.7646f, 50,
        100,  150,     156.5985f, 200,  231.928f, 250,       300,     350, 400,     419.527f, 450,
        500,  550,     600,       650,  660.323f, 700,       750,     800, 849.99f, 850};
    return values;
}

class Pt100Accuracy : public ::testing::TestWithParam<float> {};

TEST_P(Pt100Accuracy, ResistanceMatchesTheReferenceToTheLastDigitShown) {
    const float t = GetParam();
    const double r = resistanceFromTemperature(PrtModel{}, t);
    EXPECT_EQ(shownMilliOhms(r), shownMilliOhms(referenceResistance(100, t))) << t;
}

TEST_P(Pt100Accuracy, ResistanceConvertsBackToTheTemperatureShown) {
    const float t = GetParam();
    const InverseResult back =
        temperatureFromResistance(PrtModel{}, resistanceFromTemperature(PrtModel{}, t));
    ASSERT_TRUE(back.converged) << t;
    EXPECT_EQ(shownCentiDegrees(back.t), shownCentiDegrees(t)) << t;
}

INSTANTIATE_TEST_SUITE_P(AcrossTheRange, Pt100Accuracy, ::testing::ValuesIn(temperatures()),
                         testing_support::ReadableName());

TEST(Pt100Accuracy, HundredDegreesIs138Point500Ohms) {
    EXPECT_EQ(shownMilliOhms(resistanceFromTemperature(PrtModel{}, 100.0f)), 138500);
}

TEST(Pt1000Accuracy, ResistancesAreTenTimesThePt100OnesAndConvertBack) {
    PrtModel pt1000;
    pt1000.nominalResistance = 1000;
    for (float t : temperatures()) {
        const double r = resistanceFromTemperature(pt1000, t);
        // From 1 kilo-ohm the screen shows kilo-ohms with three decimals: whole ohms.
        EXPECT_EQ(std::llround(static_cast<float>(r / 1000) * 1000.0),
                  std::llround(static_cast<double>(referenceResistance(1000, t))))
            << t;
        const InverseResult back = temperatureFromResistance(pt1000, r);
        ASSERT_TRUE(back.converged) << t;
        EXPECT_EQ(shownCentiDegrees(back.t), shownCentiDegrees(t)) << t;
    }
}

} // namespace
} // namespace ohmtrak
