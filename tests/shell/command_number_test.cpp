/*
 * Pins down how parseCommandNumber turns a text into a value and a fault. A table covers the
 * notations and the refusals, a second test takes very large values, and a third compares plain
 * decimals bit for bit with std::from_chars through fromChars. The fault is what tells a refused
 * text from a real zero, so the table and the random texts check it before the value.
 */
#include "shell/command_number.h"

#include "tests/support/seeded_random.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace shell {
namespace {

struct Case {
    const char* text;
    bool exa; // E is the prefix exa (ohmtrak)
    double value;
    NumberFault fault;
};

// Read as the screen reads them, or refused with the reason.
TEST(CommandNumber, TextsAndTheirValuesOrFaults) {
    // Exponent and prefix combine: 1E-3k is 0.001 times 1000, so 1. With exa set, 1e3 is refused
    // while 1d3 still gives 1000.
    const Case cases[] = {
        {"250", false, 250, NumberFault::None},
        {"-200", false, -200, NumberFault::None},
        {"+.5", false, 0.5, NumberFault::None},
        {"5.", false, 5, NumberFault::None},
        {"10.5m", false, 10.5e-3, NumberFault::None},
        {"4.7M", false, 4.7e6, NumberFault::None},
        {"2.2u", false, 2.2e-6, NumberFault::None},
        {"2.2\xC2\xB5", false, 2.2e-6, NumberFault::None},
        {"3F", false, 3e-15, NumberFault::None},
        {"1e3", false, 1000, NumberFault::None},
        {"1E-3k", false, 1, NumberFault::None},
        {"1d3", false, 1000, NumberFault::None},
        {"1d3", true, 1000, NumberFault::None},
        {"10E", true, 1e16, NumberFault::None},
        {" 250\r", false, 250, NumberFault::None},
        {"1e3", true, 0, NumberFault::ExaExponent},
        {"1,5", false, 0, NumberFault::Comma},
        {"250,", false, 0, NumberFault::Comma},
        {"", false, 0, NumberFault::Empty},
        {"  ", false, 0, NumberFault::Empty},
        {"abc", false, 0, NumberFault::NotANumber},
        {"nan", false, 0, NumberFault::NotANumber},
        {"inf", false, 0, NumberFault::NotANumber},
        {"0x10", false, 0, NumberFault::NotANumber},
        {".", false, 0, NumberFault::NotANumber},
        {"-", false, 0, NumberFault::NotANumber},
        {"5 MHz", false, 0, NumberFault::NotANumber},
        {"100 ohm", false, 0, NumberFault::NotANumber},
        {"10mm", false, 0, NumberFault::NotANumber},
        {"1e", false, 0, NumberFault::NotANumber},
        {"1e999", false, 0, NumberFault::OutOfRange},
    };
    for (const Case& c : cases) {
        const CommandNumber number = parseCommandNumber(c.text, c.exa);
        EXPECT_EQ(number.fault, c.fault) << "'" << c.text << "'" << (c.exa ? " with exa" : "");
        // The value column is filler in the rows that expect a fault, so it is not compared there.
        if (c.fault == NumberFault::None) {
            EXPECT_DOUBLE_EQ(number.value, c.value) << c.text;
        }
    }
}

// "1e300" is a number: whether it can be converted is the calculator's question.
TEST(CommandNumber, ALargeNumberIsReadAsItIs) {
    EXPECT_EQ(parseCommandNumber("1e300", false).value, 1e300);
    EXPECT_EQ(parseCommandNumber("-1e300k", false).value, -1e303);
}

// Gives the reference value. The result of from_chars is dropped, so the text must be a valid
// number: one it cannot parse comes back as 0 unnoticed.
double fromChars(const std::string& text) {
    double value = 0;
    // from_chars takes a minus sign but no leading plus, so a plus is stepped over.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    (void)std::from_chars(first, text.data() + text.size(), value);
    return value;
}

// Plain decimals are read without the general parser where their digits allow it: every text,
// short or long, on either side of those limits (19 digits, 2^53, 22 decimals), with halfway
// and near-halfway digit strings, must give the very bits the general parser gives.
TEST(CommandNumber, PlainDecimalsGiveTheBitsOfTheGeneralParser) {
    std::mt19937_64 random(platform::support::testSeed());
    std::uniform_int_distribution<int> length(1, 24);
    std::uniform_int_distribution<int> digit(0, 9);
    const char* signs[] = {"", "-", "+"};
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one,
    // 9007199254740992. The two long integers straddle the 19-digit limit, and -0.000 must keep
    // its sign.
    const std::string fixedTexts[] = {"9007199254740993",
                                      "9007199254740992.5",
                                      "0.1",
                                      "-0.000",
                                      "1.7976931348623157",
                                      "0.0000000000000000000001",
                                      "9999999999999999999",
                                      "10000000000000000000",
                                      "4503599627370496.5",
                                      "2.2250738585072014"};
    // Bits are compared because == would take -0.0 and 0.0 for equal.
    for (const std::string& text : fixedTexts)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(parseCommandNumber(text, false).value),
                  std::bit_cast<std::uint64_t>(fromChars(text)))
            << text;
    for (int i = 0; i < 200000; ++i) {
        std::string text = signs[i % 3];
        const int n = length(random);
        // A position below n puts the point before that digit, 0 giving texts like .25; n leaves
        // the loop without a point.
        const int point = std::uniform_int_distribution<int>(0, n)(random);
        for (int k = 0; k < n; ++k) {
            if (k == point) text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        // On even rounds a text still without a point gets a trailing one, as in 25.; on odd
        // rounds it stays a whole number.
        if (point == n && i % 2 == 0) text += '.';
        const CommandNumber number = parseCommandNumber(text, false);
        ASSERT_EQ(number.fault, NumberFault::None) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(number.value),
                  std::bit_cast<std::uint64_t>(fromChars(text)))
            << text;
    }
}

} // namespace
} // namespace shell
