#include "shell/command_number.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace shell
