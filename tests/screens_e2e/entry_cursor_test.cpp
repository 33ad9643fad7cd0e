// The cursor of the real calculators in a pseudo-terminal: shown just after the text typed so
// far wherever a user types (manual entry, the table's three prompts, option 8's entry), hidden
// once the table runs, and back at the menu's highlighted option when the menu returns.
#include "testing/pty/calculator_steps.h"
#include "testing/pty/test_scratch_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {
namespace {

// Keys sent, and the ASCII text that then ends at the cursor ("" when the cursor is hidden).
struct Typing {
    std::string keys;
    std::string textBeforeCursor;
    std::string answer; // shows when the program has answered; textBeforeCursor when empty
};

struct EntryCase {
    const char* name;
    const char* program;
    std::vector<Typing> typing;
    const char* menuAnswer = "Display Help"; // row 23 once the menu is back
    int menuRow = 10;                        // where the menu then keeps the cursor
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<Typing> tablePrompts = {
    {"4\r0", "Start point? 0", ""},
    {"\r-10", "End point? -10", ""},
    {"\r5", "Step interval? 5", ""},
    {"\ry", "", "***   Press Esc key to return to menu   ***"},
};

const EntryCase entryCases[] = {
    {"VoltexManual", "voltex", {{"3\r", "? ", "no input for main menu"}, {"25", "? 25", ""}}},
    {"OhmtrakManual", "ohmtrak", {{"3\r", "? ", "no input for main menu"}, {"1k", "? 1k", ""}}},
    {"VoltexTable", "voltex", tablePrompts},
    {"OhmtrakTable", "ohmtrak", tablePrompts},
    {"VoltexJunction",
     "voltex",
     {{"\x1b[19~c", "? ", "Cold junction"}, {"2", "? 2", ""}},
     "Select type (press letter",
     17},
    {"OhmtrakNominal",
     "ohmtrak",
     {{"8\r", "? ", "R0 at 0"}, {"47", "? 47", ""}},
     "Change PRT nominal resistance",
     17},
};

// Where the text ends on the screen, as the next cell: the last row holding it.
std::pair<int, int> cellAfter(const PtySession& s, const std::string& text) {
    const int row = lastRowWith(s, text);
    for (int column = 1; row > 0 && column + static_cast<int>(text.size()) <= s.cols() + 1;
         ++column) {
        if (s.textAt(row, column, static_cast<int>(text.size())) == text)
            return {row, column + static_cast<int>(text.size())};
    }
    return {0, 0};
}

class EntryCursor : public ::testing::TestWithParam<EntryCase> {
  protected:
    ScratchFolder scratch = testScratchFolder("entry_cursor_e2e_");
    PtySession s;
};

TEST_P(EntryCursor, ShowsWhereTheTypingGoesAndReturnsToTheMenusPlace) {
    const EntryCase& c = GetParam();
    ASSERT_TRUE(startCalculator(s, c.program, {{"LPT1", (scratch.path() / "lpt1.txt").string()}},
                                scratch.path().string()))
        << s.screenText();
    const bool menuCursorShown = s.cursorVisible();
    const int menuColumn = s.cursorCol();
    for (const Typing& t : c.typing) {
        s.send(t.keys);
        const std::string& answer = t.answer.empty() ? t.textBeforeCursor : t.answer;
        ASSERT_TRUE(s.waitForText(answer)) << answer << "\n" << s.screenText();
        s.settle();
        if (t.textBeforeCursor.empty()) {
            EXPECT_FALSE(s.cursorVisible()) << "after " << answer;
            continue;
        }
        EXPECT_TRUE(s.cursorVisible()) << "at \"" << t.textBeforeCursor << "\"";
        EXPECT_EQ(std::pair(s.cursorRow(), s.cursorCol()), cellAfter(s, t.textBeforeCursor))
            << "at \"" << t.textBeforeCursor << "\"\n"
            << s.screenText();
    }
    s.send(c.typing.back().textBeforeCursor.empty() ? "\x1b" : "\b\b\b\b\r");
    ASSERT_TRUE(s.waitForText(c.menuAnswer, 23)) << s.screenText();
    s.settle();
    EXPECT_EQ(s.cursorVisible(), menuCursorShown);
    EXPECT_EQ(std::pair(s.cursorRow(), s.cursorCol()), std::pair(c.menuRow, menuColumn));
}

INSTANTIATE_TEST_SUITE_P(Calculators, EntryCursor, ::testing::ValuesIn(entryCases),
                         [](const auto& entry) { return std::string(entry.param.name); });

} // namespace
} // namespace e2e
