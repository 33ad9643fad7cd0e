// The real voltex in a pseudo-terminal, read back as a user sees it: the main screen, manual
// and block calculations, the print-out and the printer dialog, the help pages and the exit.
#include "testing/pty/calculator_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace e2e {
namespace {

using platform::Colour;

namespace fs = std::filesystem;

std::string pad(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}
// The piece is a string because the box-drawing characters take several bytes in UTF-8 and do not
// fit the fill constructor used by pad.
std::string repeat(int n, const std::string& piece) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

// What the print-out of a type K calculation in Celsius starts with.
std::string typeKHeading(const std::string& direction) {
    // The direction must come padded to 26 characters, as "Temperature to Voltage    " is, since
    // the words after it start at a fixed column.
    return direction + std::string(" calculation for type K thermocouples\n") + pad(5) +
           std::string("nickel - chromium / nickel - aluminium\n") + pad(5) +
           std::string(
               "BS4937 part 4 , Temperatures in C, cold junction assumed to be    +0.00C\n") +
           pad(5) + "Valid input range   -270.00C (  -6.458mV) to +1,372.00C ( +54.875mV)\n";
}

std::string manualColumns() {
    // The blanks put the headings at columns 20 and 50 (19 + 11 + 19 = 49 characters come before
    // the second) and the rules at columns 19 to 37 and 49 to 67.
    return std::string("\n") + pad(19) + std::string("Temperature") + pad(19) +
           std::string("Voltage    \n") + pad(18) + std::string(19, '~') + pad(11) +
           std::string(19, '~') + "\n";
}

class Voltex : public CalculatorTest {
  protected:
    Voltex() : CalculatorTest("voltex") {}
};

TEST_F(Voltex, MainScreenCellByCell) {
    EXPECT_EQ(s.rowText(1), pad(33) + std::string("Voltex Desk") + pad(36));
    // Each half is 22 cells wide, so the row adds up to 3 + 22 + 26 + 22 + 7 = 80. Widths here
    // count screen cells, not bytes.
    const std::string half = std::string("╞") + repeat(20, "═") + "╡";
    EXPECT_EQ(s.rowText(2), std::string("   ") + half + std::string(" Thermocouple Calculation ") +
                                half + pad(7));
    EXPECT_EQ(s.textAt(3, 20, 35), "  VOLTEX  1:4 25-2-91 Voltex Team  ");
    // Both edges and the first letter of the title, to show that the colours fill the whole row.
    for (int c : {1, 34, 80}) {
        EXPECT_EQ(s.cell(1, c).fg, Colour::Red);
        EXPECT_EQ(s.cell(1, c).bg, Colour::Brown);
    }
    EXPECT_EQ(s.cell(3, 20).fg, Colour::Black);
    EXPECT_EQ(s.cell(3, 20).bg, Colour::Brown);
    // The frame spans columns 11 to 73 (1 + 31 + 1 + 29 + 1 = 63 cells), with the divider at
    // column 43.
    EXPECT_EQ(s.textAt(4, 11, 63),
              std::string("╔") + repeat(31, "═") + std::string("╤") + repeat(29, "═") + "╗");
    EXPECT_EQ(s.textAt(8, 11, 63),
              std::string("╟") + repeat(31, "─") + std::string("┼") + repeat(29, "─") + "╢");
    // The divider ends on this row, at column 43, so that the thermocouple's description on row 19
    // can run across both halves.
    EXPECT_EQ(s.textAt(18, 11, 33), std::string("╟") + repeat(31, "─") + "┘");
    EXPECT_EQ(s.textAt(18, 73, 1), "║");
    EXPECT_EQ(s.textAt(21, 11, 63), std::string("╚") + repeat(61, "═") + "╝");
    EXPECT_EQ(s.cell(4, 11).fg, Colour::Brown);
    EXPECT_EQ(s.textAt(6, 15, 11), " Main menu ");
    EXPECT_EQ(s.cell(6, 15).fg, Colour::Yellow);
    EXPECT_EQ(s.cell(6, 15).bg, Colour::Red);
    EXPECT_EQ(s.textAt(6, 46, 17), " Selected option ");
    const char* items[] = {"1 Help                    ", "2 Exit to DOS             ",
                           "3 Manual calculation      ", "4 Automatic calculation   ",
                           "5 Change direction        ", "6 Printer output          ",
                           "7 Select temperature scale", "8 Select thermocouple type"};
    // Option n stands on row 9 + n, which is how the highlight checks in the other tests pick
    // their rows.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.textAt(10 + i, 14, 26), items[i]);
    EXPECT_EQ(s.cell(10, 14).fg, Colour::White); // the highlight bar
    EXPECT_EQ(s.cell(10, 14).bg, Colour::Red);
    EXPECT_EQ(s.cell(11, 14).fg, Colour::LightGrey);
    EXPECT_EQ(s.cell(11, 14).bg, Colour::Black);
    EXPECT_EQ(s.textAt(14, 46, 26), "Temperature to Voltage    ");
    EXPECT_EQ(s.textAt(15, 46, 8), "disabled");
    EXPECT_EQ(s.textAt(16, 46, 2), "C ");
    EXPECT_EQ(s.textAt(17, 46, 7), "type K ");
    EXPECT_EQ(s.textAt(18, 46, 15), "BS 4937 part 4 ");
    EXPECT_EQ(s.textAt(19, 16, 38), "nickel - chromium / nickel - aluminium");
    EXPECT_EQ(s.textAt(23, 14, 12), "Display Help");
}

TEST_F(Voltex, MenuHighlightFollowsTheKeys) {
    // Up from the first option wraps to the eighth, on row 17.
    type(key::up());
    EXPECT_EQ(s.cell(17, 14).bg, Colour::Red);
    EXPECT_EQ(s.cell(10, 14).bg, Colour::Black);
    // A digit alone only moves the bar and shows the option's prompt; Return is what starts it.
    type("3");
    EXPECT_EQ(s.cell(12, 14).bg, Colour::Red);
    EXPECT_EQ(s.textAt(23, 14, 12), "Manual input");
    // The function key selects option 5 and the arrow then changes its setting, with no Return
    // needed.
    type(key::f(5) + key::right());
    EXPECT_EQ(s.textAt(14, 46, 26), "Voltage     to Temperature");
    type(std::string("8") + key::left());
    EXPECT_EQ(s.textAt(17, 46, 7), "type J ");
    EXPECT_EQ(s.textAt(19, 16, 22), "iron / copper - nickel");
}

TEST_F(Voltex, ManualCalculationFieldsAtColumns20And50) {
    line("3");
    ASSERT_TRUE(s.waitForText("Please enter Temperature", 6));
    EXPECT_EQ(s.textAt(2, 6, 63),
              "Temperature to Voltage     calculation for type K thermocouples");
    EXPECT_EQ(s.cell(2, 1).bg, Colour::Red);
    line("100");
    const int r = lastRowStartingWith(s, "? 100");
    ASSERT_GT(r, 0);
    // Each field is ten cells wide and right-aligned, so the unit letters always fall in columns
    // 29 and 59.
    EXPECT_EQ(s.textAt(r, 20, 10), "  +100.00C");
    EXPECT_EQ(s.textAt(r, 50, 10), "  +4.095mV");
    // Values too large for the calculation are refused, however they are written.
    for (const std::string& big : {std::string("1e300"), std::string("1e999")}) {
        line(big);
        const int refused = lastRowStartingWith(s, std::string("? ") + big);
        ASSERT_GT(refused, 0) << big;
        EXPECT_EQ(s.textAt(refused, 20, 15), " Invalid input ") << big;
        EXPECT_TRUE(s.cell(refused, 21).blink);
    }
    // The entry is longer than several screen rows, so its refusal is found from the row of the
    // next entry instead of by its own text.
    line(std::string(300, '9'));
    line("250m");
    const int last = lastRowStartingWith(s, "? 250m");
    ASSERT_GT(last, 0);
    EXPECT_EQ(s.textAt(last, 20, 10), "    +0.25C");          // the value as read
    EXPECT_EQ(s.textAt(last - 1, 20, 15), " Invalid input "); // after the 300 digits
    line("");
    ASSERT_TRUE(s.waitForText("Display Help", 23));
    exitProgram();
}

TEST_F(Voltex, BlockTableAndBackWithEsc) {
    line("4");
    line("0");
    line("100");
    line("10");
    ASSERT_TRUE(s.waitForText("From  0 C to  100 C in intervals of  10 C"));
    type("y");
    ASSERT_TRUE(s.waitForText("***   Press Esc key to return to menu   ***"));
    // Rows are counted upwards from the closing prompt, as the table may have scrolled. From 0 to
    // 100 by 10 gives 11 rows, so the first is at end - 11 and the rule under the headings at end
    // - 12.
    const int end = lastRowStartingWith(s, "              ***   Press Esc");
    EXPECT_EQ(s.textAt(end - 1, 20, 10), "  +100.00C");
    EXPECT_EQ(s.textAt(end - 1, 50, 10), "  +4.095mV");
    EXPECT_EQ(s.textAt(end - 11, 20, 10), "    +0.00C");
    EXPECT_EQ(s.textAt(end - 12, 19, 19), std::string(19, '~'));
    // A key other than Esc must leave the finished table on view.
    type("x");
    EXPECT_GT(lastRowStartingWith(s, "              ***   Press Esc"), 0);
    type(key::esc());
    ASSERT_TRUE(s.waitForText("Display Help", 23));
    EXPECT_EQ(s.cell(10, 14).bg, Colour::Red);
}

// A row of a type K table in Celsius: a temperature and its EMF.
bool isTableRow(const PtySession& s, int row) {
    // Values are right-aligned in columns 20 to 29 and 50 to 59, so the unit letters in the last
    // column of each field tell a table row from headings, rules and prompts.
    return s.textAt(row, 29, 1) == "C" && s.textAt(row, 59, 1) == "V";
}

// How long a step of a long table may take on a machine busy with other work: the waits end as
// soon as the screen shows what they wait for.
constexpr int busyMachineMs = 30'000;

// A table of about 13 million rows, asked for and confirmed: it runs for many seconds.
void startLongTable(PtySession& s) {
    // The range of 1300 degrees in steps of 0.0001 makes 13,000,000 intervals, and the starting
    // point adds one row.
    typeLine(s, "4");
    typeLine(s, "0");
    typeLine(s, "1300");
    typeLine(s, ".0001");
    ASSERT_TRUE(s.waitForText("The table has about 13000001 rows.", 0, busyMachineMs));
    s.send("y");
    // A table row on the bottom line of the screen proves that the table is running before the
    // caller interrupts it; a key sent earlier could be taken by the confirmation instead.
    ASSERT_TRUE(
        s.waitFor([](const PtySession& t) { return isTableRow(t, t.rows()); }, busyMachineMs));
}

TEST_F(Voltex, EscStopsATableAfterTheCurrentRowOnScreenAndPaper) {
    // Hard copy has to be on before the table starts, as the test also reads what reached the
    // paper.
    type(std::string("6") + key::enter());
    ASSERT_EQ(s.textAt(15, 46, 7), "enabled");
    startLongTable(s);
    s.send(key::esc());
    ASSERT_TRUE(s.waitForText("***   Press Esc key to return to menu   ***", 0, busyMachineMs));
    const int end = lastRowStartingWith(s, "              ***   Press Esc");
    EXPECT_EQ(trimmedRow(s, end - 1), pad(19) + "Table stopped by Esc.");
    EXPECT_TRUE(isTableRow(s, end - 2)); // the last row calculated stays above it
    const std::string paper = readFile(printout());
    // The note must be the very last text on the paper, so the prompt that follows it on the
    // screen is not printed.
    const std::string note = pad(19) + "Table stopped by Esc.\n";
    // Guards the subtraction below, which would wrap round for a paper shorter than the note.
    ASSERT_GT(paper.size(), note.size());
    EXPECT_EQ(paper.substr(paper.size() - note.size()), note);
    // A printed row takes 60 bytes (19 + 10 + 20 + 10 and the line end), so the whole table would
    // come to about 780 million.
    EXPECT_LT(paper.size(), std::size_t{100'000'000}); // far from the whole table
    // The first Esc stopped the table; this one answers the prompt to return to the menu.
    type(key::esc());
    ASSERT_TRUE(s.waitForText("Display Help", 23));
    exitProgram();
}

TEST_F(Voltex, CtrlCDuringATableEndsTheProgramWithTheTerminalRestored) {
    startLongTable(s);
    // This byte is what the Ctrl-C key sends.
    s.send("\x03");
    const ExitResult end = s.waitExit(busyMachineMs);
    ASSERT_TRUE(end.ended) << s.screenText();
    // The process must be ended by the signal itself and not by an ordinary exit, so its parent
    // can tell that it was interrupted. The terminal modes must be back by then all the same.
    EXPECT_EQ(end.signal, SIGINT);
    EXPECT_EQ(s.ttyModes(), s.initialTtyModes());
}

TEST_F(Voltex, HardCopyToAFileHoldsExactlyWhatWasPrinted) {
    type(std::string("6") + key::enter());
    ASSERT_EQ(s.textAt(15, 46, 7), "enabled");
    line("3");
    line("100");
    // Above type K's limit of 1,372 degrees and refused, to show that a refusal is printed as
    // well, with no result field after it.
    line("2000");
    line("");
    ASSERT_TRUE(s.waitForText("Display Help", 23));
    // Comparing the whole file also proves that the prompts and the typed entries stay off the
    // paper.
    EXPECT_EQ(readFile(printout()), typeKHeading("Temperature to Voltage    ") + manualColumns() +
                                        pad(19) + std::string("  +100.00C") + pad(20) +
                                        "  +4.095mV\n" + pad(19) + " Invalid input \n");
}

TEST_F(Voltex, PrinterDialogThenRetryCompletesThePrintOut) {
    // The fixture's program prints to a usable file, so it is ended and another is started whose
    // output path does not work yet.
    s.sendSignal(SIGTERM);
    s.waitExit();
    const fs::path folder = scratch.path() / "not-yet";
    PtySession fresh;
    ASSERT_TRUE(startCalculator(fresh, "voltex", {{"LPT1", (folder / "out.txt").string()}},
                                scratch.path().string()));
    // The first pair of keys turns hard copy on; the second starts a calculation, whose heading is
    // the first thing to be printed and so brings up the dialog.
    fresh.send("6\r3\r");
    ASSERT_TRUE(fresh.waitForText("Your printer is not responding as it should."));
    EXPECT_TRUE(fresh.waitForText("Press R to try again, or Esc to return to main menu."));
    // A key that is neither R nor Esc must not leave the dialog. It is shown again while the first
    // one is still on the screen, hence the count of two below.
    fresh.send(" ");
    fresh.settle();
    int dialogs = 0;
    for (int r = 1; r <= 25; ++r)
        dialogs +=
            fresh.rowText(r).find("Please check the paper,connections etc") != std::string::npos;
    EXPECT_EQ(dialogs, 2);
    // The folder must exist before R is pressed, or the retry would fail like the first attempt.
    fs::create_directories(folder);
    fresh.send("R");
    ASSERT_TRUE(fresh.waitForText("Please enter Temperature"));
    fresh.send("100\r\r");
    ASSERT_TRUE(fresh.waitForText("Display Help", 23));
    // The exact text shows that the retry lost no part of the heading and printed none of it
    // twice.
    EXPECT_EQ(readFile(folder / "out.txt"),
              typeKHeading("Temperature to Voltage    ") + manualColumns() + pad(19) +
                  std::string("  +100.00C") + pad(20) + "  +4.095mV\n");
}

TEST_F(Voltex, PrinterDialogEscReturnsToTheMenuWithHardCopyOn) {
    s.sendSignal(SIGTERM);
    s.waitExit();
    PtySession fresh;
    // Two folders of this path are missing, so printing cannot succeed and Esc is the way out.
    ASSERT_TRUE(startCalculator(fresh, "voltex",
                                {{"LPT1", (scratch.path() / "no/such/x").string()}},
                                scratch.path().string()));
    fresh.send("6\r4\r");
    ASSERT_TRUE(fresh.waitForText("Your printer is not responding as it should."));
    fresh.send(key::esc());
    ASSERT_TRUE(fresh.waitForText("Display Help", 23));
    fresh.settle();
    // Giving up on the printer does not switch hard copy off, and the bar goes back to option 1
    // although option 4 was chosen.
    EXPECT_EQ(fresh.textAt(15, 46, 8), "enabled ");
    EXPECT_EQ(fresh.cell(10, 14).bg, Colour::Red);
}

TEST_F(Voltex, EmfToTemperature) {
    type(std::string("5") + key::enter());
    line("3");
    line("4.095m");
    line("-6.45m");
    const int r = lastRowStartingWith(s, "? 4.095m");
    ASSERT_GT(r, 0);
    EXPECT_EQ(s.textAt(r, 20, 10), "  +4.095mV");
    // This EMF is what 100 degrees shows in the other direction. Near there 0.01 degree is less
    // than the last digit shown, 1 microvolt, so typing it back need not give 100.00.
    EXPECT_EQ(s.textAt(r, 50, 10), "   +99.99C");
    // The EMF lies inside the range printed in the heading, which starts at -6.458 mV, but the
    // IPTS-68 iteration finds no answer this close to -270 degrees, so it is refused.
    EXPECT_EQ(s.textAt(r + 1, 20, 25), "  -6.450mV Invalid input ");
}

TEST_F(Voltex, HelpPages) {
    line("1");
    ASSERT_TRUE(s.waitForText("VOLTEX - THERMOCOUPLE CALCULATOR - HELP", 1));
    EXPECT_EQ(s.textAt(23, 1, 11), " * Page 0 *");
    EXPECT_EQ(s.cell(24, 1).bg, Colour::Green); // green bar
    EXPECT_FALSE(s.cursorVisible());
    // A digit goes straight to that page, and the space bar then moves on by one.
    type("6");
    ASSERT_TRUE(s.waitForText("HARD COPY AND THE PRINTER", 1));
    EXPECT_EQ(s.textAt(23, 1, 11), " * Page 6 *");
    type(" ");
    ASSERT_TRUE(s.waitForText("THE EIGHT THERMOCOUPLE TYPES", 1));
    // Printing leaves the page on view unchanged. The title looked for in the print-out is the one
    // page 0 shows, not page 7's.
    type(key::f(10));
    EXPECT_EQ(s.textAt(23, 1, 11), " * Page 7 *");
    EXPECT_NE(readFile(printout()).find("VOLTEX - THERMOCOUPLE CALCULATOR - HELP"),
              std::string::npos);
    type(key::esc());
    ASSERT_TRUE(s.waitForText("Display Help", 23));
    EXPECT_TRUE(s.cursorVisible());
}

TEST_F(Voltex, ExitWithY) {
    type(key::esc());
    ASSERT_TRUE(s.waitForText("Confirm exit to DOS? (Y/N)", 23));
    // Neither a second Esc nor a letter other than Y or N answers the question, so it has to stay;
    // N then clears the row.
    type(key::esc() + "q");
    EXPECT_EQ(s.textAt(23, 1, 26), "Confirm exit to DOS? (Y/N)");
    type("n");
    EXPECT_EQ(s.rowText(23), pad(80));
    exitProgram();
}

} // namespace
} // namespace e2e
