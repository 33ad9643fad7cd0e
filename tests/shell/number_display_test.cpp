// Sensor quantities with SI prefixes, temperatures in their pattern, and the warning.
#include "shell_fixture.h"

namespace shell::test {
namespace {

// One value and what toEngineering must split it into. An index step stands for a factor of 1000,
// with 5 meaning no prefix: 1e-15 gives 0, 1 gives 5, 1e12 gives 9 and 1e15 gives 10.
struct EngineeringCase {
    double value;
    int index;
    float mantissa;
};

TEST(ToEngineering, PrefixIndexAndMantissa) {
    // The mantissa stays at 1 or above and below 1000, so 0.5 becomes 500 at index 4 and not 0.5
    // at index 5. Zero has no magnitude to scale and must land on index 5. The sign stays with the
    // mantissa.
    const EngineeringCase cases[] = {
        {5e-3, 4, 5},  {1e-4, 3, 100},  {-5.2e-3, 4, -5.2F}, {0, 5, 0},
        {100, 5, 100}, {1500, 6, 1.5F}, {-1500, 6, -1.5F},   {4e-3, 4, 4},
        {0.05, 4, 50}, {0.5, 4, 500},   {1, 5, 1},           {999, 5, 999},
        {1e-15, 0, 1}, {1e12, 9, 1},    {1e15, 10, 1},       {2.5e-6, 3, 2.5F},
    };
    for (const EngineeringCase& c : cases) {
        const EngineeringValue e = toEngineering(c.value);
        EXPECT_EQ(e.prefixIndex, c.index) << c.value;
        EXPECT_FLOAT_EQ(e.mantissa, c.mantissa) << c.value;
    }
}

TEST(ToEngineering, ExtremeValuesKeepAFiniteMantissa) {
    // The inputs reach both ends of double, including the smallest subnormal 5e-324, where a scale
    // factor computed carelessly would overflow or become zero. The prefix index is left open
    // here; the mantissa must be normalised even where no SI letter exists.
    for (double v : {1e300, -1e300, 5e-324, 1e-310, 1.7e308}) {
        const EngineeringValue e = toEngineering(v);
        EXPECT_GE(std::fabs(e.mantissa), 1) << v;
        EXPECT_LT(std::fabs(e.mantissa), 1000) << v;
    }
}

struct FieldCase {
    double value;
    const char* voltexLike; // no separator, "V", 10 letters
    const char* ohmLike;    // one space, "\xEA", 11 letters
};

TEST(EngineeringField, Texts) {
    // The number is right-aligned in eight characters with three decimals. 9.999996e-4 has the
    // mantissa 999.9996, which rounds to +1000.000; that is nine characters, so a leading % marks
    // the overflow instead of a digit being lost.
    const FieldCase cases[] = {
        {5e-3, "  +5.000mV", "  +5.000 m\xEA"},
        {1e-4, "+100.000\xE6V", "+100.000 \xE6\xEA"},
        {-5.2e-3, "  -5.200mV", "  -5.200 m\xEA"},
        {0, "  +0.000V", "  +0.000 \xEA"},
        {100, "+100.000V", "+100.000 \xEA"},
        {1500, "  +1.500kV", "  +1.500 k\xEA"},
        {-1500, "  -1.500kV", "  -1.500 k\xEA"},
        {9.999996e-4, "%+1000.000\xE6V", "%+1000.000 \xE6\xEA"}, // keeps its prefix
        {2e15, "  +2.000e15V", "  +2.000 E\xEA"},
        {3e18, "  +3.000e18V", "  +3.000 e18\xEA"},
        {4e-17, " +40.000e-18V", " +40.000 e-18\xEA"},
    };
    ShellHarness volts;
    ShellHarness ohms;
    ohms.shell.profile.unitSeparator = std::string(" ");
    ohms.shell.profile.quantityUnit = std::string("\xEA");
    // With an eleventh letter, index 10 prints as E, so 2e15 ends in " E\xEA" here but in "e15V"
    // with the default profile. Magnitudes outside the letters, such as 3e18 and 4e-17, fall back
    // to a written exponent in both.
    ohms.shell.profile.displayPrefixCount = 11;
    for (const FieldCase& c : cases) {
        EXPECT_EQ(engineeringText(volts.shell, c.value), c.voltexLike) << c.value;
        EXPECT_EQ(engineeringText(ohms.shell, c.value), c.ohmLike) << c.value;
    }
}

struct TemperatureCase {
    float t;
    const char* text;
};

TEST(TemperatureField, PatternAndScaleText) {
    // The number fills nine characters, including the sign and the thousands comma. +1,767.60 fits
    // exactly, while +12,345.60 needs ten and gets the % mark.
    const TemperatureCase cases[] = {{25, "   +25.00C"},      {-200, "  -200.00C"},
                                     {1767.6F, "+1,767.60C"}, {0, "    +0.00C"},
                                     {-270, "  -270.00C"},    {12345.6F, "%+12,345.60C"}};
    ShellHarness h;
    for (const TemperatureCase& c : cases) EXPECT_EQ(temperatureText(h.shell, c.t), c.text);
    h.shell.profile.temperatureSeparator = std::string(" ");
    h.shell.profile.scales =
        standardScales({"Celsius", "Fahrenheit", "Kelvin", "Reaumer"}, reaumurConversion());
    EXPECT_EQ(temperatureText(h.shell, 25), "   +25.00 Celsius");
}

using NumberDisplay = ShellTest;

TEST_F(NumberDisplay, FieldsGoToPaperOnlyWithHardCopy) {
    headless.console.moveCursor(5, 20);
    printEngineeringField(shell, 5e-3);
    printTemperatureField(shell, 25);
    // Each field is ten characters wide, so two calls in a row fill 20 columns without moving the
    // cursor in between.
    EXPECT_EQ(text(5, 20, 20), "  +5.000mV   +25.00C");
    EXPECT_EQ(paper(), "");
    // The switch is turned on between two identical pairs of calls, so the paper must hold the
    // second pair alone.
    shell.state.hardCopy = true;
    printEngineeringField(shell, 5e-3);
    printTemperatureField(shell, 25);
    EXPECT_EQ(paper(), "  +5.000mV   +25.00C");
}

TEST_F(NumberDisplay, WarningBlinksOnceAndColoursAreReset) {
    shell.state.hardCopy = true;
    headless.console.moveCursor(7, 50);
    printOutOfRangeWarning(shell);
    EXPECT_EQ(text(7, 50, 25), " Warning (out of range)! ");
    // Column 50 holds the leading blank of the text, so column 51 is the first cell with a letter
    // in it.
    EXPECT_EQ(cell(7, 51).fg, blinking(Colour::Black));
    EXPECT_EQ(cell(7, 51).bg, Colour::White);
    EXPECT_EQ(headless.console.cursorRow(), 7); // no new line
    EXPECT_EQ(headless.console.foreground(), Colour::LightGrey);
    EXPECT_EQ(headless.console.background(), Colour::Black);
    EXPECT_EQ(paper(), " Warning (out of range)! ");
}

} // namespace
} // namespace shell::test
