/*
 * Pins how doubles become text and how text becomes doubles, down to the last digit. numberToText
 * gives the free form and formatNumber fills a pattern of places, while textToNumber reads the
 * number at the start of a text and readField cuts a text at its first comma. Many checks are
 * tables run in a loop, with the input streamed into the message so that a failing row can be
 * found. Nearly all comparisons are exact, because the cases sit where another rounding would
 * change a digit.
 */
#include "platform/numbers.h"

#include "tests/support/seeded_random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

namespace platform {
namespace {

TEST(NumberToText, Forms) {
    struct Case {
        double value;
        const char* text;
    };
    // The first place holds the sign, a space or a minus, and a zero before the point is dropped.
    // At most 15 significant digits are kept, so 0.1 + 0.2 becomes " .3", and 9999999999999999,
    // which has 16, rounds up to " 1E+16". The pair 999999999999999 and 1e15 marks where large
    // values change to the exponent form.
    const Case cases[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {25, " 25"},
        {-200, "-200"},
        {0.005, " .005"},
        {-0.25, "-.25"},
        {1767.6, " 1767.6"},
        {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {123456789012345.0, " 123456789012345"},
        {999999999999999.0, " 999999999999999"},
        {9999999999999999.0, " 1E+16"},
        {1e15, " 1E+15"},
        {1.5e20, " 1.5E+20"},
        {-1.25e300, "-1.25E+300"},
        {1e-10, " .0000000001"},
        {1e-12, " 1E-12"},
        {-1.5e-11, "-1.5E-11"},
        {0.1 + 0.2, " .3"},
        {4.9e-324, " 4.94065645841247E-324"},
        {DBL_MAX, " 1.79769313486232E+308"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberToText(c.value), c.text) << c.value;
}

TEST(NumberToText, NonFiniteValuesHaveATextToo) {
    EXPECT_EQ(numberToText(std::numeric_limits<double>::infinity()), " Inf");
    EXPECT_EQ(numberToText(-std::numeric_limits<double>::infinity()), "-Inf");
    EXPECT_EQ(numberToText(std::numeric_limits<double>::quiet_NaN()), " NaN");
}

TEST(FormatNumber, PatternsAndOverflow) {
    struct Case {
        const char* pattern;
        double value;
        const char* text;
    };
    // Each mark in the pattern is one column: "+###.###" gives 8 characters, so 5 becomes "
    // +5.000". Without a plus in the pattern, a minus uses up a digit place. A value too wide is
    // printed whole behind a "%", not cut. The width is judged after rounding: 999.9994 still
    // fits, while 999.9996 becomes 1000.000 and overflows.
    const Case cases[] = {
        {"+###.###", 5, "  +5.000"},
        {"+###.###", 100, "+100.000"},
        {"+###.###", -5.2, "  -5.200"},
        {"+###.###", 0, "  +0.000"},
        {"+###.###", 0.25, "  +0.250"},
        {"+###.###", -0.0005, "  -0.001"},
        {"+###.###", 999.9994, "+999.999"},
        {"+###.###", 999.9996, "%+1000.000"},
        {"+###.###", 1000, "%+1000.000"},
        {"+###.###", -1000, "%-1000.000"},
        {"+####,.##", 25, "   +25.00"},
        {"+####,.##", -200, "  -200.00"},
        {"+####,.##", 1767.6, "+1,767.60"},
        {"+####,.##", 12345.6, "%+12,345.60"},
        {"+####,.##", 1234567.891, "%+1,234,567.89"},
        {"###.##", 3.14159, "  3.14"},
        {"###.##", -3.14159, " -3.14"},
        {"####", 42.5, "  43"},
        {"####", 43.5, "  44"},
        {"####", -42.5, " -43"},
        {"##.##", 0.125, " 0.13"},
        {"##.##", 0.375, " 0.38"},
        {"##.##", 0.115, " 0.12"}, // just above .115 in binary
        {"##.##", 0.145, " 0.14"}, // just below .145 in binary
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatNumber(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
    }
}

// Values whose binary form is exactly halfway between two texts round away from zero, at
// every number of places and through carries into a new digit; values a hair beside a half
// round to the nearer text, and the last place never moves when the tail is below a half.
TEST(FormatNumber, HalfwayValuesRoundAwayFromZero) {
    struct Case {
        const char* pattern;
        double value;
        const char* text;
    };
    // Fractions such as 0.5, 0.0625 and 0.03125 are sums of powers of two, so these are true ties.
    // Doubles near 1e15 lie 0.125 apart, so the halves added there are exact as well.
    const Case cases[] = {
        {"##", 0.5, " 1"},
        {"##", 1.5, " 2"},
        {"##", 2.5, " 3"},
        {"##", -2.5, "-3"},
        {"###", 9.5, " 10"},
        {"###", 99.5, "100"},
        {"#.#", 0.25, "0.3"},
        {"#.#", 0.75, "0.8"},
        {"#.#", 9.95, "9.9"},      // just below 9.95 in binary
        {"##.##", 9.995, " 9.99"}, // just below
        {"##.##", 0.625, " 0.63"},
        {"#.###", 0.0625, "0.063"},
        {"#.###", 9.9995, "9.999"}, // just below
        {"#.####", 0.03125, "0.0313"},
        {"#.#####", 0.015625, "0.01563"},
        {"#.##########", 0.00048828125, "0.0004882813"},
        {"################", 1e15 + 0.5, "1000000000000001"},
        {"################", 1e15 + 1.5, "1000000000000002"},
        {"################", 1e15 + 0.375, "1000000000000000"},
        {"####,.#", 9999.95, "%10,000.0"}, // just above
        {"####,.#", 999.25, "  999.3"},
        {"+###.###", -0.0005, "  -0.001"}, // just above in magnitude
        {"+###.###", 0.0004999, "  +0.000"},
        {"###.#", 1e-300, "  0.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatNumber(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
    }
}

TEST(FormatNumber, HugeAndNonFiniteValuesStayTexts) {
    const std::string huge = formatNumber("+###.###", 1e300);
    ASSERT_EQ(huge.substr(0, 3), "%+1");
    // The "%", the sign, the 301 digits of 1e300 and ".000" make 307 characters. Only the first
    // digit is compared, since the double nearest to 1e300 is not a round number in decimal.
    EXPECT_EQ(huge.size(), 1u + 1u + 301u + 4u);
    EXPECT_EQ(huge.substr(huge.size() - 4), ".000");
    EXPECT_EQ(formatNumber("+####,.##", -DBL_MAX).substr(0, 3), "%-1");
    EXPECT_EQ(formatNumber("+###.###", std::numeric_limits<double>::infinity()), "%+Inf");
    EXPECT_EQ(formatNumber("+###.###", -std::numeric_limits<double>::infinity()), "%-Inf");
    EXPECT_EQ(formatNumber("+###.###", std::numeric_limits<double>::quiet_NaN()), "%NaN");
}

TEST(TextToNumber, AcceptedForms) {
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number, and what came before
    // it counts. An exponent without digits is dropped, so "1E+" is 1, and D works like E. With no
    // digits at all the result is 0.
    const Case cases[] = {
        {"", 0},       {"   ", 0},     {"abc", 0},      {"-", 0},         {".", 0},
        {"+.", 0},     {"12", 12},     {"   12", 12},   {"+12", 12},      {"-12.5", -12.5},
        {".5", 0.5},   {"5.", 5},      {"1.5E3", 1500}, {"1.5e+3", 1500}, {"25E-3", 0.025},
        {"2D2", 200},  {"2d-2", 0.02}, {"1E", 1},       {"1E+", 1},       {"3.5k", 3.5},
        {"12,34", 12}, {"1 2", 1},     {"--5", 0},      {"0.1", 0.1},     {"1e-400", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(textToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToNumber, IsCorrectlyRounded) {
    EXPECT_EQ(textToNumber("0.30000000000000004"), 0.1 + 0.2);
    EXPECT_EQ(textToNumber("2.2250738585072014e-308"), DBL_MIN);
    EXPECT_EQ(textToNumber("123456789012345678"), 123456789012345678.0);
}

TEST(TextToNumber, OverflowGivesInfinityAndUnderflowZero) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(textToNumber("1e999"), infinity);
    EXPECT_EQ(textToNumber("-1D999"), -infinity);
    // This exponent does not fit a signed 64-bit integer, so it must not wrap round while it is
    // read.
    EXPECT_EQ(textToNumber("1e99999999999999999999"), infinity);
    EXPECT_EQ(textToNumber(std::string(400, '9')), infinity);
    EXPECT_EQ(textToNumber("1.8e308"), infinity);
    EXPECT_EQ(textToNumber("1.7976931348623157e308"), DBL_MAX);
    EXPECT_EQ(textToNumber("0." + std::string(400, '0') + "1"), 0);
    EXPECT_EQ(textToNumber("1e-99999999999"), 0);
    // The 1 stands at decimal place 401, so the value is 1e-401 times 1e401. Each factor alone is
    // outside the range of a double; range can only be judged once both are combined.
    EXPECT_DOUBLE_EQ(textToNumber("0." + std::string(400, '0') + "1e401"), 1);
    EXPECT_DOUBLE_EQ(textToNumber("1" + std::string(300, '0')), 1e300);
}

TEST(TextToNumber, RandomTextsNeverFail) {
    const unsigned seed = support::testSeed();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const std::string alphabet = "0123456789+-.eEdD ,x";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 30);
    for (int i = 0; i < 3000; ++i) {
        std::string text(static_cast<std::size_t>(length(random)), ' ');
        for (char& ch : text) {
            // Odd rounds draw from characters that occur in numbers and so get deep into the
            // parser; even rounds use raw bytes, zero included. Infinity is an acceptable result
            // here, NaN is not.
            ch = i % 2 ? alphabet[pick(random)] : static_cast<char>(byte(random));
        }
        const double value = textToNumber(text);
        EXPECT_FALSE(std::isnan(value)) << text;
    }
}

TEST(ReadField, TextBeforeTheFirstComma) {
    EXPECT_EQ(readField("12.5,7"), "12.5");
    EXPECT_EQ(readField("abc"), "abc");
    EXPECT_EQ(readField(",x"), "");
    EXPECT_EQ(readField(""), "");
    EXPECT_EQ(readField("a,b,c"), "a");
}

} // namespace
} // namespace platform
