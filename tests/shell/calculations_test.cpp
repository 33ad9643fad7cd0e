// Manual and block calculations: what is handed to the hooks, the dialog, and the print-out.
#include "shell_fixture.h"

namespace shell::test {
namespace {

// The tests queue a whole dialog of keys in a ShellHarness and then call runMenu(), which works
// through them and comes back when they run out, even if the shell is still waiting for one.
// Afterwards they check the values handed to the hooks, the rows on the screen and the text on
// paper. Keys therefore have to be queued before runMenu(), and a dialog left short on purpose
// shows the screen at that point. The expected print-outs are built from runs of blanks, as the
// column positions matter.
std::string spaces(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The entries are the text as typed; the values are what the hooks must receive, in order.
struct BlockCase {
    const char* start;
    const char* end;
    const char* step;
    std::vector<double> values;
};

// Runs option 4 with the three entries, confirms, and leaves with Esc.
void runBlock(ShellHarness& h, const char* start, const char* end, const char* step) {
    h.type("4\r");
    h.line(start);
    h.line(end);
    h.line(step);
    h.type("y");
    h.esc();
    h.runMenu();
}

TEST(BlockCalculation, RowsOfTheTable) {
    // The values are exact doubles reached by adding the step again and again. 0.1 + 0.1 + 0.1 is
    // 0.30000000000000004, which is past 0.3, so that table ends at 0.2; ten steps of 0.1 reach
    // 0.9999999999999999, so the table to 1 has its eleventh row. A step leading away from the end
    // gives no rows, and equal ends give one.
    const BlockCase cases[] = {
        {"0",
         "1",
         "0.1",
         {0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5, 0.6, 0.7, 0.7999999999999999,
          0.8999999999999999, 0.9999999999999999}},
        {"0", "0.3", "0.1", {0, 0.1, 0.2}},
        {"100", "0", "-10", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0}},
        {"0", "100", "-10", {}},
        {"100", "0", "10", {}},
        {"5", "5", "1", {5}},
        {"0", "1", "5", {0}},
        {"1k", "3k", "1k", {1000, 2000, 3000}},
        {"", "", "1", {0}}, // empty entries read as 0
    };
    // A new harness for each case keeps values and state from carrying over.
    for (const BlockCase& c : cases) {
        ShellHarness h;
        runBlock(h, c.start, c.end, c.step);
        EXPECT_EQ(h.values, c.values) << c.start << " " << c.end << " " << c.step;
        EXPECT_EQ(h.shell.state.currentOption, 1) << "back at the main menu";
    }
}

// Near 1e20 neighbouring doubles are 16384 apart, so adding 1 gives 1e20 again and the end would
// never be reached.
TEST(BlockCalculation, StepThatNoLongerAdvancesEndsTheTable) {
    ShellHarness h;
    h.shell.state.hardCopy = true;
    h.type("4\r");
    h.line("1e20");
    h.line("2e20");
    h.line("1");
    h.type("y"); // the table stays on the screen until Esc
    h.runMenu();
    EXPECT_EQ(h.values, std::vector<double>{1e20});
    bool noted = false;
    for (int r = 1; r <= 25; ++r)
        noted = noted || h.row(r).find("The step no longer changes the value") != std::string::npos;
    EXPECT_TRUE(noted);
    EXPECT_EQ(h.paper().find("step"), std::string::npos); // the note is for the screen only
    ShellHarness big;
    // 1e999 is beyond the range of a double. Whether it is held as infinity or as the largest
    // double, adding 1e200 leaves it unchanged, so one row is right.
    runBlock(big, "1e999", "1e999", "1e200");
    EXPECT_EQ(big.values.size(), 1u);
}

TEST(BlockCalculation, ZeroOrMissingStepIsAskedAgain) {
    ShellHarness h;
    h.type("4\r");
    h.line("0");
    h.line("2");
    // The step alone is asked for again: the 0 and 2 entered before still stand when 1 is
    // accepted, giving 0, 1, 2. "0k" shows that the scaled value counts, not the text.
    for (const char* refused : {"0", "", "abc", "0k"}) h.line(refused);
    h.line("1");
    h.type("y");
    h.esc();
    h.runMenu();
    EXPECT_EQ(h.values, (std::vector<double>{0, 1, 2}));
}

TEST(BlockCalculation, NoAsksForAllThreeAgainAndOtherKeysWait) {
    ShellHarness h;
    h.type("4\r");
    h.line("0");
    h.line("2");
    h.line("1");
    // x is passed over and N starts the dialog again, so the first 0, 2 and 1 must leave no trace
    // in the values.
    h.type("xN");
    h.line("10");
    h.line("12");
    h.line("2");
    h.type("qY");
    h.type("x"); // only Esc leaves the finished table
    h.runMenu();
    EXPECT_EQ(h.values, (std::vector<double>{10, 12}));
    // The declined round printed no heading; it comes once the table is confirmed.
    EXPECT_EQ(h.headings, 1);
    EXPECT_NE(h.shell.state.currentOption, 1); // still waiting for Esc
}

TEST(BlockCalculation, SummaryLineNamesTheInputUnit) {
    ShellHarness h;
    h.type("4\r");
    h.line("0");
    h.line("100");
    h.line("10");
    // With no answer queued, the shell stops at the question and the summary is still on the
    // screen.
    h.runMenu();
    // After the three prompts and two empty rows: the summary and the question.
    bool found = false;
    for (int r = 1; r <= 25; ++r)
        found = found || h.row(r).rfind("From  0 C to  100 C in intervals of  10 C", 0) == 0;
    EXPECT_TRUE(found);
    EXPECT_EQ(h.text(h.headless.console.cursorRow(), 1, 10), "OK ? (Y/N)");

    // The other direction takes volts as input, so the unit changes; 1m is shown as .001, without
    // a zero before the point.
    ShellHarness v;
    v.shell.state.direction = CalculationDirection::ToTemperature;
    v.type("4\r");
    v.line("1m");
    v.line("2m");
    v.line("1m");
    v.runMenu();
    found = false;
    for (int r = 1; r <= 25; ++r)
        found = found || v.row(r).rfind("From  .001 V to  .002 V in intervals of  .001 V", 0) == 0;
    EXPECT_TRUE(found);
}

// The row of the screen that starts with the text, or 0.
int rowStartingWith(const ShellHarness& h, std::string_view text) {
    // rfind with position 0 can match at the start of the row only. Rows count from 1, which
    // leaves 0 free to mean none.
    for (int r = 1; r <= 25; ++r)
        if (h.row(r).rfind(text, 0) == 0) return r;
    return 0;
}

TEST(BlockCalculation, SummaryCountsTheRowsTheTableGets) {
    struct CountCase {
        const char* start;
        const char* end;
        const char* step;
        const char* count;
    };
    const CountCase cases[] = {
        {"0", "100", "10", "The table has 11 rows."},
        {"0", "0.3", "0.1", "The table has 3 rows."}, // 0.1 + 0.1 + 0.1 passes 0.3
        {"0", "1", "0.1", "The table has 11 rows."},  // and 10 steps of 0.1 stay below 1
        {"5", "5", "1", "The table has 1 row."},
        {"0", "100", "-10", "The table has no rows."},
        {"1e20", "2e20", "1", "The table has 1 row."}, // the step no longer changes the value
        {"0", "1e9", "1", "The table has about 1000000001 rows."},
    };
    for (const CountCase& c : cases) {
        ShellHarness h;
        h.type("4\r");
        h.line(c.start);
        h.line(c.end);
        h.line(c.step);
        // The question is left unanswered, so no table is run, which matters for the case of
        // 1000000001 rows.
        h.runMenu();
        const int summary = rowStartingWith(h, "From ");
        ASSERT_GT(summary, 0) << c.start << " " << c.end << " " << c.step;
        // The comparison covers the length of the expected text and includes its full stop, so "1
        // row." can not pass for "1 rows.".
        EXPECT_EQ(h.row(summary + 1).substr(0, std::string(c.count).size()), c.count)
            << c.start << " " << c.end << " " << c.step;
        EXPECT_EQ(h.text(summary + 2, 1, 10), "OK ? (Y/N)");
    }
    // The count is of the rows the table then gets.
    ShellHarness h;
    // 0 to 0.3 was counted as 3 rows above, and the table that is run must give the same number.
    runBlock(h, "0", "0.3", "0.1");
    EXPECT_EQ(h.values.size(), 3u);
}

TEST(BlockCalculation, EscDuringTheTableStopsItAfterTheCurrentRow) {
    ShellHarness h;
    h.shell.state.hardCopy = true;
    h.type("4\r");
    h.line("0");
    h.line("100");
    h.line("1");
    h.type("y");
    h.headless.keys.typeAhead(platform::Key::character('x')); // dropped, the table goes on
    h.headless.keys.typeAhead(platform::keys::Esc);
    h.runMenu();
    // The note must be in the value column, after 19 blanks, with the prompt to press Esc on the
    // very next row.
    const int note = rowStartingWith(h, spaces(19) + "Table stopped by Esc.");
    ASSERT_GT(note, 0);
    EXPECT_EQ(h.row(note + 1).rfind("              ***   Press Esc key", 0), 0u);
    const std::string& paper = h.paper();
    const std::string last = spaces(19) + "Table stopped by Esc.\n";
    // Without this check a shorter print-out would make the subtraction wrap round and substr
    // throw.
    ASSERT_GE(paper.size(), last.size());
    EXPECT_EQ(paper.substr(paper.size() - last.size()), last);
    // One waiting key is taken after each row: x after 0, Esc after 1. The other 99 rows are not
    // calculated.
    EXPECT_EQ(h.values, (std::vector<double>{0, 1}));
    EXPECT_NE(h.shell.state.currentOption, 1); // the rows stay until Esc is pressed
}

TEST(BlockCalculation, DirectionChoosesTheHook) {
    ShellHarness h;
    // Option 5 turns the direction round first, so both rows, 1 and 2, must go to the other hook.
    h.type("5\r");
    runBlock(h, "1", "2", "1");
    EXPECT_EQ(h.directions, (std::vector<char>{'T', 'T'}));
}

TEST(BlockCalculation, PrintOutHasHeadingColumnsAndLinesOnly) {
    ShellHarness h;
    h.shell.state.hardCopy = true;
    runBlock(h, "0", "1", "1");
    // None of the dialog is on paper. The second heading and the results start at column 50 (19 +
    // 11 + 19 blanks and letters before the heading, 19 + 2 + 28 before a result), but the second
    // line of ~ starts at column 46, where the manual calculation has it at 49.
    const std::string expected = "HEADING\n\n\n" + spaces(19) + "Temperature" + spaces(19) +
                                 "Quantity   \n" + spaces(18) + std::string(19, '~') + spaces(8) +
                                 std::string(19, '~') + "\n" + spaces(19) + " 0" + spaces(28) +
                                 "F\n" + spaces(19) + " 1" + spaces(28) + "F\n";
    EXPECT_EQ(h.paper(), expected);
}

TEST(ManualCalculation, EachValueOnTheRowOfItsEntry) {
    ShellHarness h;
    h.type("3\r");
    h.line("25");
    h.line("4.7m");
    h.runMenu();
    EXPECT_EQ(h.values, (std::vector<double>{25, 4.7e-3}));
    // The cursor waits at the next prompt, so the last entry is one row up and the one before it
    // two.
    const int row = h.headless.console.cursorRow() - 1;
    EXPECT_EQ(h.text(row, 1, 6), "? 4.7m");
    EXPECT_EQ(h.text(row, 20, 6), " .0047");
    EXPECT_EQ(h.text(row, 50, 1), "F");
    EXPECT_EQ(h.text(row - 1, 1, 4), "? 25");
    EXPECT_EQ(h.text(row - 1, 20, 3), " 25");
    // Column headings above the entries, from the direction text.
    EXPECT_EQ(h.text(row - 3, 20, 11), "Temperature");
    EXPECT_EQ(h.text(row - 3, 50, 11), "Quantity   ");
    EXPECT_EQ(h.text(row - 2, 19, 19), std::string(19, '~'));
    EXPECT_EQ(h.text(row - 2, 49, 19), std::string(19, '~'));
    // The entry is remembered as it was typed, not as the value .0047.
    EXPECT_EQ(h.shell.state.lastEntry, "4.7m");
}

TEST(ManualCalculation, EmptyEntryReturnsToTheMainMenu) {
    ShellHarness h;
    h.type("3\r");
    h.line("1");
    h.line("");
    h.runMenu();
    // An empty entry ends the calculation here and hands over no value, whereas an empty start or
    // end of a block reads as 0.
    EXPECT_EQ(h.values, std::vector<double>{1});
    EXPECT_EQ(h.shell.state.currentOption, 1);
    EXPECT_EQ(h.shell.state.lastEntry, "");
    // The banner is drawn once at the start and once more on the return to the menu.
    EXPECT_EQ(h.banners, 2);
}

TEST(ManualCalculation, PrintOutSkipsTheTypedText) {
    ShellHarness h;
    h.shell.state.hardCopy = true;
    h.type("3\r");
    h.line("25");
    h.line("");
    h.runMenu();
    // The typed "? 25" is replaced by blanks, so the value stays in column 20 and the result in
    // column 50 (19 + 3 + 27 characters before it), as on the screen.
    const std::string expected = "HEADING\n\n" + spaces(19) + "Temperature" + spaces(19) +
                                 "Quantity   \n" + spaces(18) + std::string(19, '~') + spaces(11) +
                                 std::string(19, '~') + "\n" + spaces(19) + " 25" + spaces(27) +
                                 "F\n";
    EXPECT_EQ(h.paper(), expected);
}

// A row left open on paper (here by hand) never has a heading glued onto it.
TEST(Calculations, HeadingStartsARowOfItsOwnOnPaper) {
    for (const char* option : {"3\r", "4\r"}) {
        ShellHarness h;
        h.shell.state.hardCopy = true;
        // No line end is sent, so the paper is in the middle of a row when the option starts; the
        // heading has to end that row first.
        h.headless.console.printer().text("  +25.00C");
        h.type(option);
        h.runMenu();
        EXPECT_EQ(h.paper().rfind("  +25.00C\nHEADING\n", 0), 0u) << h.paper();
    }
}

TEST(ManualCalculation, OnlyReturnStartsIt) {
    ShellHarness h;
    // Neither the blank nor the x may count as Return, so the calculation never gets as far as its
    // heading.
    h.type("3 x");
    h.runMenu();
    EXPECT_EQ(h.headings, 0);
}

} // namespace
} // namespace shell::test
