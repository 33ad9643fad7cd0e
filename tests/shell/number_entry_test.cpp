// Typed numbers with SI suffix letters, the entry prompt and the " Invalid input " report.
#include "platform/numbers.h"
#include "shell_fixture.h"

#include <cfloat>

namespace shell::test {
namespace {

struct ParseCase {
    const char* text;
    double plain;   // without the "e"/"E" suffix
    double withExa; // with "e"/"E" read as 1e15
};

TEST(ParseEngineeringNumber, SuffixTable) {
    // Case matters for m and M alone: 4.7m is 4.7e-3 and 4.7M is 4.7e6. The first suffix letter
    // after the number counts and other characters are skipped, so "5mk" is milli, "100 ohm"
    // becomes 0.1 through its m, and "1x2k" is 1 times 1000. With the exa flag, "1e3" is still
    // read as 1000 and its e then multiplies by 1e15, giving 1e18.
    const ParseCase cases[] = {
        {"10k", 1e4, 1e4},
        {"4.7m", 4.7e-3, 4.7e-3},
        {"4.7M", 4.7e6, 4.7e6},
        {"2.2 u", 2.2e-6, 2.2e-6},
        {"-5m", -5e-3, -5e-3},
        {"1G", 1e9, 1e9},
        {"1g", 1e9, 1e9},
        {"5 MHz", 5e6, 5e6},
        {"100 ohm", 0.1, 0.1},
        {"3F", 3e-15, 3e-15},
        {"3f", 3e-15, 3e-15},
        {"7p", 7e-12, 7e-12},
        {"7P", 7e-12, 7e-12},
        {"2n", 2e-9, 2e-9},
        {"2N", 2e-9, 2e-9},
        {"3\xE6", 3e-6, 3e-6},
        {"3U", 3e-6, 3e-6},
        {"2K", 2e3, 2e3},
        {"1t", 1e12, 1e12},
        {"1T", 1e12, 1e12},
        {"1e3", 1000, 1e18},
        {"1E3", 1000, 1e18},
        {"1d3", 1000, 1000},
        {"2E", 2, 2e15},
        {"k", 0, 0},
        {"abc", 0, 0},
        {"", 0, 0},
        {"1,5k", 1, 1},
        {"25", 25, 25},
        {"  -3.5", -3.5, -3.5},
        {"5mk", 5e-3, 5e-3},
        {"1x2k", 1e3, 1e3},
        {"zero", 0, 0},
    };
    for (const ParseCase& c : cases) {
        // The first comma-separated field is what the calculations hand over.
        const std::string field = platform::readField(c.text);
        // readField has already cut the text at the comma, so "1,5k" arrives as "1" and its k can
        // no longer scale the value.
        EXPECT_DOUBLE_EQ(parseEngineeringNumber(field, false), c.plain) << c.text;
        EXPECT_DOUBLE_EQ(parseEngineeringNumber(field, true), c.withExa) << c.text;
    }
}

TEST(ParseEngineeringNumber, HugeAndLongTextsStayFinite) {
    // 300 nines are just below 1e300 and still fit a double, whereas 1e999 does not. The texts
    // also combine such sizes with a suffix, where an infinity multiplied by zero would give NaN.
    const std::string digits300(300, '9');
    for (const std::string& text : {std::string("1e300"), std::string("1e999"), digits300,
                                    std::string("-1e999T"), "0." + digits300 + "f"}) {
        const double v = parseEngineeringNumber(text, true);
        EXPECT_FALSE(std::isnan(v)) << text;
    }
    // The exact value is checked with the flag off, because with it on the e would also multiply
    // by 1e15, and 1e315 is beyond double.
    EXPECT_EQ(parseEngineeringNumber("1e300", false), 1e300);
}

using NumberEntry = ShellTest;

// Where a value is required, only a text that starts with a number gives one.
TEST(ParseRequiredNumber, WordsAreNoNumbers) {
    // NaN as the expected value means the text must be refused. That includes "nan" and "inf",
    // which standard number parsing would accept, and "m5", where the suffix stands before the
    // digits.
    const struct {
        const char* text;
        double value; // NaN: no number
    } cases[] = {
        {"25", 25},       {" -3.5", -3.5}, {"+.5", 0.5}, {".5m", 0.5e-3}, {"1.2k", 1200},
        {"1e300", 1e300}, {"nan", NAN},    {"inf", NAN}, {"warm", NAN},   {"-", NAN},
        {".", NAN},       {"", NAN},       {"  ", NAN},  {"-.x", NAN},    {"m5", NAN},
    };
    for (const auto& c : cases) {
        const double v = parseRequiredNumber(c.text, false);
        // NaN is unequal to itself, so a refused text needs its own check and cannot go through
        // the comparison below.
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(v)) << "'" << c.text << "' gave " << v;
        else
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
}

TEST_F(NumberEntry, PromptNamesTheInputQuantity) {
    // Calculating towards temperature means that the quantity is typed in, so the prompt names
    // Quantity. It is padded to the length of Temperature, which keeps the rest of the sentence in
    // the same columns for both directions.
    shell.state.direction = CalculationDirection::ToTemperature;
    headless.console.moveCursor(6, 1);
    showEntryPrompt(shell);
    EXPECT_EQ(text(6, 6, 69),
              "Please enter Quantity    or press return with no input for main menu.");
    EXPECT_EQ(text(7, 6, 58), "You may use a suffix (f,p,n,\xE6(u),m,k,M,G,T) if apropriate.");
    EXPECT_EQ(cell(6, 6).fg, Colour::White);
    EXPECT_EQ(headless.console.cursorRow(), 9); // one empty row, then the headings
    EXPECT_EQ(headless.console.foreground(), Colour::LightGrey);
}

TEST_F(NumberEntry, ShortPromptVariant) {
    shell.profile.entryPrompt = EntryPromptVariant::Short;
    headless.console.moveCursor(6, 1);
    showEntryPrompt(shell);
    // The direction is left at its default, from temperature, so the other name appears here. This
    // variant has no suffix line, which leaves row 7 blank and puts the cursor on row 8, one row
    // higher than with the hint.
    EXPECT_EQ(text(6, 6, 64), "Enter Temperature (or press return with no input for main menu.)");
    EXPECT_EQ(row(7), std::string(80, ' '));
    EXPECT_EQ(headless.console.cursorRow(), 8);
}

TEST_F(NumberEntry, EntryLineStaysOnItsRow) {
    headless.console.moveCursor(12, 1);
    line("4.7m,9");
    // The whole typed line is echoed but just the part before the comma is returned. The cursor
    // stays behind the eight echoed characters, at column 9, so the result can follow on the same
    // row.
    EXPECT_EQ(readEntryLine(shell), "4.7m");
    EXPECT_EQ(text(12, 1, 8), "? 4.7m,9");
    EXPECT_EQ(headless.console.cursorRow(), 12);
    EXPECT_EQ(headless.console.cursorColumn(), 9);
}

TEST_F(NumberEntry, InvalidInputBlinksAndIsPrintedOnceWithHardCopy) {
    for (bool hardCopy : {false, true}) {
        // A harness per pass keeps the first pass's screen and paper out of the second.
        ShellHarness h;
        h.shell.state.hardCopy = hardCopy;
        h.headless.console.moveCursor(10, 20);
        printInvalidInput(h.shell);
        EXPECT_EQ(h.text(10, 20, 15), " Invalid input ");
        EXPECT_EQ(h.cell(10, 21).fg, blinking(Colour::Black));
        EXPECT_EQ(h.cell(10, 21).bg, Colour::White);
        // Unlike the out-of-range warning, this report ends its line: the cursor moves to row 11
        // and the paper text carries a line feed.
        EXPECT_EQ(h.headless.console.cursorRow(), 11);
        EXPECT_EQ(h.headless.console.foreground(), Colour::LightGrey);
        EXPECT_EQ(h.headless.console.background(), Colour::Black);
        EXPECT_EQ(h.paper(), hardCopy ? " Invalid input \n" : "");
    }
}

} // namespace
} // namespace shell::test
