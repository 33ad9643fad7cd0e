// The real voltex in a pseudo-terminal with its second standard and a reference junction:
// option 8's I and C keys, the command line, and what the screen and the print-out then say.
#include "testing/pty/calculator_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {
namespace {

class Standards : public CalculatorTest {
  protected:
    Standards() : CalculatorTest("voltex") {}

    // The number in the result column of the row that starts with the typed value.
    std::string resultFor(const std::string& typed) {
        // A row number of 0 means that no row starts with the typed value, so the text returned
        // makes the comparison fail readably.
        const int r = lastRowStartingWith(s, "? " + typed);
        if (r == 0) return "(no row)";
        // Columns 41 to 80 take in the right-hand field only, so the value echoed on the left
        // cannot be mistaken for the result.
        const std::string field = trimmed(s.textAt(r, 41, 40));
        return field.substr(field.find_first_not_of(' '));
    }
};

TEST_F(Standards, KeyIShowsTheStandardOnThePanelAndInTheHeading) {
    type(key::f(8));
    EXPECT_EQ(row(23), "             Select type (press letter, \xe2\x86\x90 or \xe2\x86\x92), I "
                       "standard, C cold junction");
    EXPECT_EQ(s.textAt(18, 46, 15), "BS 4937 part 4 ");
    type("i");
    EXPECT_EQ(s.textAt(18, 46, 18), "ITS-90 IEC 60584  ");
    // The digit works from inside option 8 too: 3 and Return leave the type selection and start a
    // manual calculation with the standard just chosen.
    line("3");
    EXPECT_EQ(row(4), "     ITS-90 IEC 60584, Temperatures in C, cold junction assumed to be    "
                      "+0.00C");
    EXPECT_EQ(row(5), "     Valid input range   -270.00C (  -6.458mV) to +1,372.00C ( +54.886mV)");
    line("250");
    EXPECT_EQ(resultFor("250"), "+10.153mV");
    line("");
    type(key::f(8));
    type("I");
    EXPECT_EQ(s.textAt(18, 46, 18), "BS 4937 part 4    ");
}

TEST_F(Standards, KeyCTakesTheJunctionAndKeepsItAgainstBadInput) {
    type(key::f(8));
    type("c");
    EXPECT_EQ(row(23), "Cold junction temperature in C, -270.00C to +1,372.00C (Return keeps "
                       "+0.00C):");
    line("25");
    EXPECT_EQ(row(24), "");
    // Two of these are numbers outside type K's range (1400 is above 1372), and two are not usable
    // numbers. The junction of 25 set before them must outlive all four.
    for (const char* bad : {"1e300", "nan", "warm", "1400"}) {
        type("c");
        line(bad);
        EXPECT_EQ(trimmed(s.textAt(24, 14, 20)), " Invalid input") << bad;
        // The message starts at column 14 with a blank, so column 15 is its first visible letter.
        EXPECT_EQ(s.cell(24, 15).blink, true) << bad;
    }
    line("3");
    EXPECT_EQ(row(4), "     BS4937 part 4 , Temperatures in C, cold junction assumed to be   "
                      "+25.00C");
    // A measuring point at the junction's own temperature gives no EMF, so 25 against 25 degrees
    // must read zero.
    line("25");
    EXPECT_EQ(resultFor("25"), "+0.000V");
}

// The refusal stays on view only until the next key, also when that key leaves option 8.
TEST_F(Standards, ARefusedJunctionIsClearedByTheNextKey) {
    // The letter picks a type and stays in option 8, while Up moves the menu bar; the two take
    // different ways out of the key handling, and both must clear row 24.
    for (const std::string& next : {std::string("k"), key::up()}) {
        type(key::f(8));
        type("c");
        line("1400");
        ASSERT_EQ(trimmed(s.textAt(24, 14, 20)), " Invalid input") << s.screenText();
        type(next);
        EXPECT_EQ(row(24), "") << s.screenText();
    }
}

// Started as `voltex --standard its90 --reference-junction 25`.
class FromTheCommandLine : public Standards {
  protected:
    // Replaces the inherited start, so that the program under test is launched once, with the two
    // options, on the same 25 by 80 screen and with the print-out sent to the usual file.
    void SetUp() override {
        ASSERT_TRUE(startCalculator(s, "voltex", {{"LPT1", printout().string()}},
                                    scratch.path().string(), 25, 80,
                                    {"--standard", "its90", "--reference-junction", "25"}))
            << s.screenText();
    }
};

TEST_F(FromTheCommandLine, BothChosenAndThePrintOutSaysSo) {
    EXPECT_EQ(s.textAt(18, 46, 16), "ITS-90 IEC 60584");
    // Printer output and direction are set before option 3, because the heading is printed when
    // the calculation starts.
    type(std::string("6") + key::enter());
    type(std::string("5") + key::enter());
    line("3");
    // The m prefix makes this 11.2083 mV. Adding the junction's 1.000 mV at 25 degrees gives about
    // 12.209 mV, which is type K's EMF at 300 degrees.
    line("11.2083m");
    line("");
    // The menu's return shows that the calculation has ended, so the print-out is read only after
    // its last line has been asked for.
    ASSERT_TRUE(s.waitForText("Display Help", 23));
    const std::string paper = readFile(printout());
    EXPECT_NE(paper.find("ITS-90 IEC 60584, Temperatures in C, cold junction assumed to be   "
                         "+25.00C\n"),
              std::string::npos)
        << paper;
    EXPECT_NE(paper.find("Valid input range   -270.00C (  -7.458mV) to +1,372.00C ( +53.886mV)"),
              std::string::npos)
        << paper;
    EXPECT_NE(paper.find("+11.208mV" + std::string(22, ' ') + "+300.00C\n"), std::string::npos)
        << paper;
}

// The message is a fragment looked for anywhere on the screen, so a case may leave out the start
// or the end of the full text.
struct Refusal {
    std::vector<std::string> args;
    std::string message;
};

TEST_F(Standards, CommandLineRefusesBadValuesBeforeTakingTheTerminal) {
    // The session opened by the fixture is not used here; each case runs in a session of its own.
    exitProgram();
    const Refusal cases[] = {
        {{"--standard", "its-90"}, "voltex: --standard takes its90 or ipts68, not 'its-90'"},
        {{"--reference-junction", "1e300"}, "voltex: --reference-junction '1e300' is no"},
        {{"--standard", "ipts68", "--reference-junction", "-271"},
         "'-271' is no temperature of type K's range"},
    };
    for (const Refusal& c : cases) {
        // A fresh session per case keeps one refusal's text from satisfying the search for the
        // next.
        PtySession p;
        p.start(programPath("voltex"), c.args, {}, 25, 80, scratch.path().string());
        const ExitResult end = p.waitExit();
        EXPECT_EQ(end.exitCode, 2) << c.message;
        EXPECT_TRUE(p.contains(c.message)) << p.screenText();
        // Unchanged modes show that the bad value was refused without leaving the terminal
        // altered.
        EXPECT_EQ(p.ttyModes(), p.initialTtyModes()) << c.message;
    }
}

} // namespace
} // namespace e2e
