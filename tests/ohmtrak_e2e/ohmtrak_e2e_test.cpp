// The real ohmtrak in a pseudo-terminal, read back as a user sees it: the main screen, the
// nominal resistance, calculations both ways, the print-out, the printer dialog and the help.
#include "testing/pty/calculator_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The tests on this fixture use the session s without starting it, so the base class has to bring
// the program named here to its main screen before a test body runs. Tests that need another
// printer destination or terminal size use plain TEST and start a session of their own.
class Ohmtrak : public CalculatorTest {
  protected:
    Ohmtrak() : CalculatorTest("ohmtrak") {}
};

// Positions are row, column and number of cells, counted from 1. The expected texts keep their
// leading blanks and so also fix where a line begins; trailing blanks are trimmed off.
TEST_F(Ohmtrak, MainScreenShowsTheBannerThePlainFrameAndAPt100) {
    EXPECT_EQ(s.textAt(1, 36, 8), "Ohm Desk");
    EXPECT_EQ(s.rowText(2).substr(0, 4), "    ");
    EXPECT_EQ(trimmed(s.rowText(2)), "    ╞════════════════════════╡ PRT  Calculation "
                                     "╞════════════════════════╡");
    EXPECT_EQ(row(3), "                  OHMTRAK version 1:3 25-2-91 Ohm Desk Team");
    EXPECT_EQ(row(4), "          ╔═══════════════════════════════╤═════════════════════════════╗");
    // The frame stands in columns 11 and 73; row 8 holds the ends of the line that divides it,
    // hence the other two characters.
    for (int r = 5; r <= 18; ++r) {
        EXPECT_EQ(s.textAt(r, 11, 1), r == 8 ? "╟" : "║") << r;
        EXPECT_EQ(s.textAt(r, 73, 1), r == 8 ? "╢" : "║") << r;
    }
    EXPECT_EQ(row(19), "          ╚═══════════════════════════════╧═════════════════════════════╝");
    EXPECT_EQ(row(20), "");
    EXPECT_EQ(row(21), "");
    EXPECT_EQ(s.textAt(17, 14, 20), "8 Nominal resistance");
    EXPECT_EQ(s.textAt(17, 46, 10), "+100.000 Ω");
    EXPECT_EQ(s.textAt(16, 46, 7), "Celsius");
    EXPECT_EQ(s.textAt(14, 46, 26), "Temperature to Resistance ");
    // The banner's colours: red on brown, then black on brown for the title line.
    EXPECT_EQ(s.cell(1, 1).fg, s.cell(2, 10).fg);
    EXPECT_NE(s.cell(1, 1).bg, s.cell(4, 1).bg);
    EXPECT_EQ(s.cell(3, 78).bg, s.cell(1, 80).bg);
    // The modes are compared after the program has ended: it must give the terminal back as it
    // found it.
    exitProgram();
    EXPECT_EQ(s.ttyModes(), s.initialTtyModes());
}

// The digit alone selects the option and shows its hint on row 23; Enter then opens the question.
// menuOptions() does both, so an answer can be typed straight after it.
TEST_F(Ohmtrak, OptionEightChangesTheNominalResistance) {
    type("8");
    EXPECT_EQ(row(23), "             Change PRT nominal resistance.");
    type(key::enter());
    EXPECT_EQ(row(23),
              "R0 at 0 °C (eg 100) or: P preset  C R0,A,B,C  D R0,alpha,delta,beta  F fit");
    EXPECT_EQ(s.textAt(24, 14, 2), "? ");
    // The sign is dropped and k counts as a thousand: -1k becomes 1000 ohms. An accepted value is
    // written into the field without a space before the ohm sign, unlike a full drawing of the
    // menu.
    line("-1k");
    EXPECT_EQ(trimmed(s.textAt(17, 46, 18)), "+1000.000Ω");
    type(menuOptions("8"));
    line("500");
    EXPECT_EQ(trimmed(s.textAt(17, 46, 18)), "+500.000Ω");
    // Return with nothing typed keeps the value.
    type(key::enter());
    line("");
    EXPECT_EQ(trimmed(s.textAt(17, 46, 18)), "+500.000Ω");
    EXPECT_EQ(row(23), "             Change PRT nominal resistance.");
    // The heading uses it; the main screen drawn anew shows the space before the ohm sign.
    type(menuOptions("3"));
    EXPECT_EQ(row(3), "     +500.000Ω platinum resistance thermometers.");
    // The limit is scaled before it is rounded: the ratio at -200 Celsius is 0.1849316, times 500
    // is 92.466, while five times the rounded 18.493 of a 100 ohm element would be 92.465.
    EXPECT_EQ(row(6), "     Valid input range  -200.00 Celsius ( +92.466 Ω)");
    // An empty answer ends the calculation. The menu has to be back before row 17 is read, or the
    // test would read the calculation screen.
    line("");
    ASSERT_TRUE(s.waitForText("Display Help", 23));
    EXPECT_EQ(trimmed(s.textAt(17, 46, 18)), "+500.000 Ω");
}

TEST_F(Ohmtrak, ManualCalculationInBothDirections) {
    type(menuOptions("3"));
    EXPECT_EQ(row(2), "     Temperature to Resistance  calculation.");
    line("100");
    // An answer and its result share a row, found here by the echo of what was typed. A result of
    // 0 means that there is no such row, as rows count from 1.
    int r = firstRowStartingWith(s, "? 100");
    ASSERT_NE(r, 0) << s.screenText();
    // At 100 Celsius the linear term adds 100 x 100 x 3.90802e-3 = 39.080 ohms and the quadratic
    // one takes 0.580 off, which leaves 138.500.
    EXPECT_EQ(trimmed(s.textAt(r, 20, 61)), "  +100.00 Celsius             +138.500 Ω");
    // One degree above the range of +850 is still calculated, with a blinking warning on the row
    // below; 903 is refused, and no resistance is shown for it.
    line("851");
    r = firstRowStartingWith(s, "? 851");
    ASSERT_NE(r, 0) << s.screenText();
    EXPECT_EQ(s.textAt(r, 50, 10), "+390.554 Ω");
    EXPECT_EQ(row(r + 1), " Warning (out of range)!");
    EXPECT_TRUE(s.cell(r + 1, 2).blink);
    line("903");
    r = firstRowStartingWith(s, "? 903");
    EXPECT_EQ(trimmed(s.rowText(r)), "? 903                +903.00 Celsius Invalid input");
    line("");
    ASSERT_TRUE(s.waitForText("Display Help", 23));

    // Option 5 turns the direction round and the menu keeps it, so the next calculation takes
    // ohms. The 138.5 typed there must lead back to 100 Celsius.
    type(menuOptions("5"));
    EXPECT_EQ(s.textAt(14, 46, 26), "Resistance  to Temperature");
    type(menuOptions("3"));
    EXPECT_EQ(row(2), "     Resistance  to Temperature calculation.");
    line("138.5");
    r = firstRowStartingWith(s, "? 138.5");
    ASSERT_NE(r, 0) << s.screenText();
    EXPECT_EQ(trimmed(s.textAt(r, 20, 61)), "+138.500 Ω                      +100.00 Celsius");
    line("0");
    r = firstRowStartingWith(s, "? 0");
    ASSERT_NE(r, 0) << s.screenText();
    EXPECT_EQ(trimmed(s.textAt(r, 20, 61)), "  +0.000 Ω Invalid input");
    line("");
    ASSERT_TRUE(s.waitForText("Display Help", 23));
}

TEST_F(Ohmtrak, BlockCalculationInBothDirectionsOnTheReaumurScale) {
    type("7r");
    EXPECT_EQ(trimmed(s.textAt(16, 46, 18)), "Reaumer");
    type(menuOptions("4"));
    // The answers are start, end and interval. 80 degrees on this scale are 100 Celsius, hence
    // 138.500 ohms again; 40 are 50 Celsius, or 119.395 ohms.
    line("0");
    line("80");
    line("40");
    EXPECT_NE(s.screenText().find("From  0 Reaumer to  80 Reaumer in intervals of  40 Reaumer"),
              std::string::npos)
        << s.screenText();
    type("y");
    ASSERT_TRUE(s.waitForText("***   Press Esc key to return to menu   ***"));
    for (const char* expected :
         {"    +0.00 Reaumer             +100.000 Ω", "   +40.00 Reaumer             +119.395 Ω",
          "   +80.00 Reaumer             +138.500 Ω"}) {
        EXPECT_NE(s.screenText().find(expected), std::string::npos) << expected;
    }
    type(key::esc());
    ASSERT_TRUE(s.waitForText("Display Help", 23));

    type(menuOptions("54"));
    line("100");
    line("140");
    line("20");
    type("y");
    ASSERT_TRUE(s.waitForText("***   Press Esc key to return to menu   ***"));
    // 120 and 140 ohms are 51.57 and 103.96 degC, four fifths of which on this scale.
    for (const char* expected : {"+100.000 Ω                        +0.00 Reaumer",
                                 "+120.000 Ω                       +41.26 Reaumer",
                                 "+140.000 Ω                       +83.17 Reaumer"}) {
        EXPECT_NE(s.screenText().find(expected), std::string::npos) << expected << "\n"
                                                                    << s.screenText();
    }
    type(key::esc());
    exitProgram();
}

TEST_F(Ohmtrak, HardCopyGoesToTheFileInTheOhmtrakColumns) {
    type(menuOptions("6"));
    EXPECT_EQ(trimmed(s.textAt(15, 46, 18)), "enabled");
    type(menuOptions("3"));
    line("25");
    line("903");
    line("");
    ASSERT_TRUE(s.waitForText("Display Help", 23));
    exitProgram();
    const std::string ohm = "Ω";
    // The file is compared as a whole, so blanks count. It has no echo of the typed answers, its
    // first two lines lack the five blanks they have on screen, and a refused value is printed
    // together with its refusal.
    const std::string expected = "Temperature to Resistance  calculation.\n"
                                 "+100.000" +
                                 ohm +
                                 " platinum resistance thermometers.\n"
                                 "     Temperatures in Celsius\n"
                                 "\n"
                                 "     Valid input range  -200.00 Celsius ( +18.493 " +
                                 ohm +
                                 ")\n"
                                 "     to  +850.00 Celsius (+390.262 " +
                                 ohm +
                                 ")\n"
                                 "\n"
                                 "       Temperature                   Resistance \n"
                                 "      ~~~~~~~~~~~~~~~~~~~           ~~~~~~~~~~~~~~~~~~~\n"
                                 "          +25.00 Celsius             +109.734 " +
                                 ohm +
                                 "\n"
                                 "         +903.00 Celsius Invalid input \n";
    EXPECT_EQ(readFile(printout()), expected);
}

TEST(OhmtrakPrinter, ADestinationThatCannotBeWrittenOpensThePrinterDialog) {
    // Declared before the session and so destroyed after it: the path handed to the program
    // outlives the session.
    ScratchFolder scratch = testScratchFolder("ohmtrak_e2e_");
    PtySession s;
    // A folder is no file to write to.
    s.start(programPath("ohmtrak"), {}, {{"LPT1", scratch.path().string()}}, 25, 80,
            scratch.path().string());
    ASSERT_TRUE(s.waitForText("Display Help", 23));
    s.send(menuOptions("63"));
    ASSERT_TRUE(s.waitForText("Your printer is not responding as it should."));
    EXPECT_TRUE(
        s.contains("Please check the paper,connections etc and ensure that it is ON LINE."));
    EXPECT_TRUE(s.contains("Press R to try again, or Esc to return to main menu."));
    s.send(key::esc());
    ASSERT_TRUE(s.waitForText("Display Help", 23));
    // The wait above looks at row 23 alone; settle() gives the other rows time to arrive before
    // row 15 is read. Esc in the dialog leads back to the menu and leaves printing switched on.
    s.settle();
    EXPECT_EQ(s.textAt(15, 46, 7), "enabled");
    s.send(key::esc() + "y");
    EXPECT_TRUE(s.waitExit().ended);
}

// A digit jumps to its page and SPACE goes on by one; from page 8 it returns to page 0, the
// contents. F10 prints the document and stays on the open page.
TEST_F(Ohmtrak, HelpPagesAndTheirBar) {
    type(menuOptions("1"));
    ASSERT_TRUE(s.waitForText(" * Page 0 *", 23));
    EXPECT_NE(row(1).find("OHMTRAK  -  PRT calculator help"), std::string::npos) << s.screenText();
    EXPECT_EQ(row(24), " Press page No. or SPACE for next page or RET for contents page.");
    EXPECT_EQ(row(25), " Press ESC to exit Help. Press F10 to print entire HELP document.");
    type("7");
    ASSERT_TRUE(s.waitForText(" * Page 7 *", 23));
    EXPECT_TRUE(s.contains("THE CALLENDAR-VAN DUSEN EQUATION"));
    EXPECT_TRUE(s.contains("A = 3.90802e-3"));
    type(" ");
    ASSERT_TRUE(s.waitForText(" * Page 8 *", 23));
    EXPECT_TRUE(s.contains("NOMINAL RESISTANCE, RANGES AND WARNINGS"));
    type(" ");
    ASSERT_TRUE(s.waitForText(" * Page 0 *", 23));
    type("5");
    ASSERT_TRUE(s.waitForText(" * Page 5 *", 23));
    EXPECT_TRUE(s.contains("Réaumur"));
    type(key::f(10));
    ASSERT_TRUE(s.waitForText(" * Page 5 *", 23));
    type(key::esc());
    ASSERT_TRUE(s.waitForText("Display Help", 23));
    exitProgram();
    EXPECT_NE(readFile(printout()).find("OHMTRAK - PLATINUM RESISTANCE THERMOMETER CALCULATOR"),
              std::string::npos);
}

TEST_F(Ohmtrak, ValuesBeyondTheFloatRangeAreRefusedAndTheProgramGoesOn) {
    type(menuOptions("8"));
    // The d marks an exponent, as in 1e300. That fits a double but is far above the largest float,
    // about 3.4e38, so it is refused and the field keeps its old text.
    line("1d300");
    EXPECT_EQ(trimmed(s.textAt(24, 14, 20)), " Invalid input");
    EXPECT_EQ(trimmed(s.textAt(17, 46, 18)), "+100.000 Ω");
    type(menuOptions("8"));
    // The opposite end: 1e-300 would become zero as a float, which is why the reason shown is that
    // the value must be above zero.
    line("1d-300");
    EXPECT_EQ(trimmed(s.textAt(24, 14, 20)), " Invalid input");
    EXPECT_EQ(row(23), "             A nominal resistance must be above zero.");
    EXPECT_EQ(trimmed(s.textAt(17, 46, 18)), "+100.000 Ω");
    type(menuOptions("3"));
    line("1d300");
    // Just past the largest float, on the negative side. The search for an ohm sign begins at the
    // first refused answer because the heading above it contains some.
    line("-1d39");
    EXPECT_EQ(s.screenText().find("Ω", s.screenText().find("? 1d300")), std::string::npos)
        << s.screenText();
    line("");
    type(menuOptions("53"));
    line("1d300");
    // 1e400 is too large even for a double, whose limit is about 1.8e308, and must still end as a
    // plain refusal.
    line("1d400");
    int r = firstRowStartingWith(s, "? 1d400");
    ASSERT_NE(r, 0) << s.screenText();
    EXPECT_NE(s.rowText(r).find("Invalid input"), std::string::npos) << s.screenText();
    line("");
    ASSERT_TRUE(s.waitForText("Display Help", 23));
    exitProgram();
}

// A refused nominal resistance leaves its blinking mark on row 24 and the reason on row 25 until
// the next key, whether that key stays on option 8 or goes to another option.
TEST_F(Ohmtrak, ARefusedNominalResistanceIsClearedByTheNextKey) {
    for (const std::string& next : {std::string("x"), key::up(), std::string("8")}) {
        type(menuOptions("8"));
        line("0");
        ASSERT_EQ(trimmed(s.textAt(24, 14, 20)), " Invalid input") << s.screenText();
        EXPECT_TRUE(s.cell(24, 15).blink);
        EXPECT_EQ(row(23), "             A nominal resistance must be above zero.");
        type(next);
        EXPECT_EQ(row(24), "") << s.screenText();
        // What replaces the reason depends on the key, so the test asks only that it is gone.
        EXPECT_NE(row(23), "             A nominal resistance must be above zero.");
    }
    EXPECT_EQ(trimmed(s.textAt(17, 46, 18)), "+100.000 Ω");
}

// A terminal of 24 rows shows rows 1 to 24 at the menu: the reason is among them.
TEST(OhmtrakIn24Rows, ARefusedNominalResistanceShowsItsReason) {
    const ScratchFolder scratch = testScratchFolder("ohmtrak_e2e_");
    PtySession s;
    ASSERT_TRUE(startCalculator(s, "ohmtrak", {{"LPT1", (scratch.path() / "out.txt").string()}},
                                scratch.path().string(), 24, 80))
        << s.screenText();
    typeKeys(s, menuOptions("8"));
    typeLine(s, "2M");
    EXPECT_EQ(trimmedRow(s, 23), "             A nominal resistance must not exceed 1 megohm.")
        << s.screenText();
    EXPECT_EQ(trimmed(s.textAt(24, 14, 20)), " Invalid input") << s.screenText();
    // The banner still on row 1 shows that the message has not scrolled the screen.
    EXPECT_EQ(trimmedRow(s, 1), "                                   Ohm Desk") << "rows 1 to 24";
}

// The field of row 17 runs from column 46 to the frame at column 73: every value it can be
// given shows whole inside it, and a shorter value after a longer one leaves nothing behind.
TEST_F(Ohmtrak, TheNominalResistanceShowsWholeInsideItsFieldAtItsLargestValues) {
    struct Entry {
        const char* typed;
        const char* shown; // from column 46
        // Null for an accepted value. For a refused one, shown is the value that was there before,
        // so the order of the entries matters.
        const char* refusal = nullptr;
    };
    // Case decides the unit prefix: 1M is a megohm, 1m a milliohm. Floats near a million lie
    // 0.0625 apart, so 999999.9999 becomes 1000000 and passes. 1000000.01 would round to the same
    // float but is refused, so the limit is tested before the rounding.
    const Entry entries[] = {
        {"1M", "+1000000.000Ω"},
        {"5", "  +5.000Ω"},
        {"999999.9999", "+1000000.000Ω"}, // rounds up to 1 megohm in single precision
        {"1000000.01", "+1000000.000Ω", "A nominal resistance must not exceed 1 megohm."},
        {"1d20", "+1000000.000Ω", "A nominal resistance must not exceed 1 megohm."},
        {"1m", "  +0.001Ω"},
        {"0.5m", "  +0.001Ω", "A nominal resistance must be at least 1 milliohm."},
        {"1M", "+1000000.000Ω"},
    };
    for (const Entry& e : entries) {
        type(menuOptions("8"));
        line(e.typed);
        std::string field = e.shown;
        // The field has 27 cells, columns 46 to 72. The ohm sign takes two bytes in UTF-8, so
        // +1000000.000Ω has 14 bytes but 13 cells and gets 14 blanks.
        field += std::string(27 - (field.size() - 1), ' '); // the ohm sign is one cell
        EXPECT_EQ(s.textAt(17, 46, 27), field) << e.typed;
        EXPECT_EQ(s.textAt(17, 73, 1), "║") << e.typed;
        if (e.refusal) {
            EXPECT_EQ(row(23), std::string(13, ' ') + e.refusal) << e.typed;
        }
    }
    // Drawn anew, with the space before the ohm sign; the heading has room for it too.
    type(menuOptions("3"));
    EXPECT_EQ(row(3), "     +1000000.000Ω platinum resistance thermometers.");
    EXPECT_EQ(row(6), "     Valid input range  -200.00 Celsius (+184931.605 Ω)");
    EXPECT_EQ(row(7), "     to  +850.00 Celsius (+3902622.496 Ω)");
    line("");
    ASSERT_TRUE(s.waitForText("Display Help", 23));
    // One cell more than the field, to include the frame: 14 cells of value, 13 blanks and column
    // 73.
    EXPECT_EQ(s.textAt(17, 46, 28), "+1000000.000 Ω             ║");
    exitProgram();
}

TEST_F(Ohmtrak, SigtermInACalculationRestoresTheTerminal) {
    type(menuOptions("3"));
    // The signal must not arrive before the calculation has begun, or the test would cover the
    // menu instead.
    ASSERT_TRUE(s.waitForText("calculation.", 2));
    s.sendSignal(SIGTERM);
    const ExitResult end = s.waitExit();
    ASSERT_TRUE(end.ended);
    // The program must be seen to die of the signal, not to exit with a code of its own, and must
    // still have restored the terminal first.
    EXPECT_EQ(end.signal, SIGTERM);
    EXPECT_EQ(s.ttyModes(), s.initialTtyModes());
}

TEST(OhmtrakArguments, VersionWithoutATerminalAndRefusalToRunWithoutOne) {
    const CapturedRun version = runWithoutTerminal(programPath("ohmtrak"), {"--version"});
    EXPECT_EQ(version.exit.exitCode, 0);
    // rfind with position 0 tests for a prefix: the output must begin with the program's name and
    // a blank.
    EXPECT_EQ(version.out.rfind("ohmtrak ", 0), 0u) << version.out;
    const CapturedRun plain = runWithoutTerminal(programPath("ohmtrak"), {});
    EXPECT_EQ(plain.exit.exitCode, 2);
    EXPECT_NE(plain.err.find("terminal"), std::string::npos) << plain.err;
}

} // namespace
} // namespace e2e
