// Temperature scales: the conversions both ways and option 7.
#include "shell_fixture.h"

#include <cfloat>

namespace shell::test {
namespace {

namespace keys = platform::keys;
using platform::Key;
using namespace platform::key_literals;

// A pair of equal temperatures, checked in both directions. The scale is an index into the
// profile's C, F, K, R, where R is Rankine.
struct ConversionCase {
    int scale;
    float celsius;
    float scaled;
};

TEST(Scales, ConversionsBothWays) {
    // The pairs are fixed points that are easy to verify: -40 is the same in Celsius and
    // Fahrenheit, and -273.15 is zero in both Kelvin and Rankine.
    const ConversionCase cases[] = {{0, 25, 25},     {1, 0, 32},       {1, 100, 212},
                                    {1, -40, -40},   {2, 0, 273.15F},  {2, -273.15F, 0},
                                    {3, 0, 491.67F}, {3, -273.15F, 0}, {3, 100, 671.67F}};
    ShellHarness h;
    for (const ConversionCase& c : cases) {
        h.shell.state.scaleIndex = c.scale;
        // Neighbouring floats near 671.67 are about 6e-5 apart, so the tolerance has to be of that
        // order.
        EXPECT_NEAR(celsiusToScale(h.shell, c.celsius), c.scaled, 1e-4) << c.scale;
        EXPECT_NEAR(scaleToCelsius(h.shell, c.scaled), c.celsius, 1e-4) << c.scale;
    }
    h.shell.state.scaleIndex = 1;
    // 32 is exact as a float, so the offset cancels completely and the result can be compared
    // without a tolerance.
    EXPECT_EQ(scaleToCelsius(h.shell, 32), 0);
    // 491.67 as a float lies a little above the double constant: a few millionths of a degree.
    h.shell.state.scaleIndex = 3;
    EXPECT_NEAR(scaleToCelsius(h.shell, 491.67F), 0, 1e-5);
}

TEST(Scales, ReaumurAsAFourthScale) {
    EXPECT_EQ(reaumurConversion().fromCelsius(100), 80);
    EXPECT_EQ(reaumurConversion().toCelsius(80), 100);
}

TEST(Scales, ResultsBeyondFloatRangeBecomeInfinite) {
    const float big = FLT_MAX;
    // FLT_MAX times 1.8 is beyond float. For Rankine the input is negative, and as isinf accepts
    // either sign, the sign gets a check of its own.
    EXPECT_TRUE(std::isinf(fahrenheitConversion().fromCelsius(big)));
    EXPECT_TRUE(std::isinf(rankineConversion().fromCelsius(-big)));
    EXPECT_LT(rankineConversion().fromCelsius(-big), 0);
    // Floats of this size are so far apart that subtracting 273.15 rounds back to the same value.
    EXPECT_EQ(kelvinConversion().toCelsius(big), big); // within range: stays finite
}

struct KeyCase {
    std::vector<platform::Key> keys;
    int scale;
    const char* text;
};

TEST(Scales, Option7SelectsByLetterAndArrows) {
    // The arrows wrap around: Left from C reaches R, and Right from R returns to C. A letter
    // selects directly in either case, and an unknown one such as x changes nothing.
    const KeyCase cases[] = {
        {{'7'_key, keys::Left}, 3, "R"},
        {{'7'_key, 'r'_key, keys::Right}, 0, "C"},
        {{'7'_key, 'k'_key}, 2, "K"},
        {{'7'_key, 'F'_key}, 1, "F"},
        {{'7'_key, 'f'_key, keys::Return}, 1, "F"},
        {{'7'_key, 'K'_key, 'c'_key}, 0, "C"},
        {{'7'_key, 'x'_key}, 0, "C"},
        {{'8'_key, 'k'_key}, 0, "C"}, // option 8's key, not the scale's
    };
    for (const KeyCase& c : cases) {
        // A new harness starts each case at scale 0, which the wrap-around cases rely on.
        ShellHarness h;
        for (const auto& k : c.keys) h.key(k);
        h.runMenu();
        EXPECT_EQ(h.shell.state.scaleIndex, c.scale);
        // The 17 blanks after the letter show that nothing of an earlier text remains in the
        // field.
        EXPECT_EQ(h.text(16, 46, 18), std::string(c.text) + std::string(17, ' '));
    }
}

TEST(Scales, Option7DescriptionShowsTheArrows) {
    ShellHarness h;
    h.type("7");
    h.runMenu();
    // In code page 437, \x1b and \x1a are the left and right arrow glyphs, so here they are
    // visible characters and not control codes.
    EXPECT_EQ(h.text(23, 14, 47), "Select temperature scale (press letter, \x1b or \x1a)");
}

} // namespace
} // namespace shell::test
