// The real ohmtrak in a pseudo-terminal with another coefficient set: option 8's keys (a set of
// the table, a certificate's A, B, C or alpha, delta, beta, a fit from points), the command
// line, the set on the panel, in the heading and on paper, a Pt1000 to the milliohm, refusals
// that keep the set, and an entry too long for its row.
#include "testing/pty/calculator_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {
namespace {

const std::string iecValues = "A=3.9083e-3 B=-5.775e-7 C=-4.183e-12";

class Coefficients : public CalculatorTest {
  protected:
    Coefficients() : CalculatorTest("ohmtrak") {}

    // Option 8's prompt, then a letter and the line its own prompt asks for.
    void enterSet(const std::string& letter, const std::string& values) {
        type(menuOptions("8"));
        line(letter);
        line(values);
    }
    // The result field of the row that starts with the typed value.
    std::string resultFor(const std::string& typed) {
        const int r = lastRowStartingWith(s, "? " + typed);
        if (r == 0) return "(no row)";
        return trimmed(s.textAt(r, 50, 31));
    }
    void manual(const std::vector<std::string>& values) {
        type(menuOptions("3"));
        for (const std::string& v : values) line(v);
    }
};

TEST_F(Coefficients, APresetShowsOnThePanelInTheHeadingAndOnPaper) {
    type(menuOptions("8"));
    line("p");
    EXPECT_EQ(row(23), "Set number:  1 ipts68 2 iec60751 3 jis1604 4 us392");
    line("2");
    EXPECT_EQ(trimmed(s.textAt(18, 46, 27)), "iec60751 coefficients");
    EXPECT_EQ(row(20), "           " + iecValues);
    type(menuOptions("6"));
    manual({"850", "-200", "100"});
    EXPECT_EQ(row(5), "     Coefficients iec60751: " + iecValues);
    EXPECT_EQ(row(6), "     Valid input range  -200.00 Celsius ( +18.520 Ω)");
    EXPECT_EQ(resultFor("850"), "+390.481 Ω");
    EXPECT_EQ(resultFor("-200"), " +18.520 Ω");
    EXPECT_EQ(resultFor("100"), "+138.505 Ω");
    line("");
    ASSERT_TRUE(atMainMenu(s));
    EXPECT_EQ(row(20), "           " + iecValues) << "drawn again with the main screen";
    // Back to the program's own set: the panel row and the heading row are empty again.
    enterSet("p", "1");
    EXPECT_EQ(trimmed(s.textAt(18, 46, 27)), "");
    EXPECT_EQ(row(20), "");
    manual({"850"});
    EXPECT_EQ(row(5), "");
    EXPECT_EQ(resultFor("850"), "+390.262 Ω");
    line("");
    exitProgram();
    const std::string paper = readFile(printout());
    EXPECT_NE(paper.find("     Temperatures in Celsius\n     Coefficients iec60751: " + iecValues +
                         "\n     Valid input range"),
              std::string::npos)
        << paper;
}

TEST_F(Coefficients, ACertificateGivesR0AndItsSetEitherWay) {
    enterSet("c", "1000.0123,3.9083e-3,-5.775e-7,-4.183e-12");
    EXPECT_EQ(trimmed(s.textAt(17, 46, 18)), "+1000.012Ω");
    EXPECT_EQ(trimmed(s.textAt(18, 46, 27)), "certificate coefficients");
    EXPECT_EQ(row(20), "           " + iecValues);
    // The same set written as alpha, delta and beta, R0 kept.
    enterSet("D", "0.00385055,1.49978574,0.10863383");
    EXPECT_EQ(trimmed(s.textAt(17, 46, 18)), "+1000.012Ω");
    EXPECT_EQ(row(20), "           A=3.9083e-3 B=-5.775e-7 C=-4.183e-12");
    manual({"850"});
    EXPECT_EQ(resultFor("850"), "+3904.859 Ω");
    line("");
    exitProgram();
}

TEST_F(Coefficients, BadSetsAreRefusedWithTheirReasonAndTheSetIsKept) {
    enterSet("p", "2");
    struct Bad {
        std::string letter, values, reason;
    };
    for (const Bad& bad :
         {Bad{"c", "3.9e-3,-2.5e-6,0", "The curve does not rise with temperature over the range."},
          Bad{"c", "3.9e-3,nan,0", "A coefficient is not a number a float can hold."},
          Bad{"c", "3.9e-3,-5.8e-7,-1e39", "A coefficient is not a number a float can hold."},
          Bad{"c", "0,3.9e-3,-5.8e-7,0", "A nominal resistance must be above zero."},
          Bad{"c", "3.9e-3;-5.8e-7", "Give four numbers, or three to keep R0."},
          Bad{"d", "0,1.5,0.1", "Alpha must not be zero."},
          Bad{"p", "7", "Give the number of a set from the list."}}) {
        enterSet(bad.letter, bad.values);
        EXPECT_EQ(trimmed(s.textAt(24, 14, 20)), " Invalid input") << bad.values;
        EXPECT_EQ(trimmed(s.textAt(23, 14, 67)), bad.reason) << bad.values;
        EXPECT_EQ(trimmed(s.textAt(18, 46, 27)), "iec60751 coefficients") << bad.values;
        EXPECT_EQ(trimmed(s.textAt(17, 46, 18)), "+100.000 Ω") << bad.values;
    }
    exitProgram();
}

TEST_F(Coefficients, AFitFromPointsShowsResidualsAndBecomesTheSet) {
    type(menuOptions("8"));
    line("f");
    ASSERT_TRUE(s.waitForText("Coefficients fitted to calibration points.", 2));
    // A Pt100 of IEC 60751 read with a few milliohms of noise.
    for (const char* point :
         {"-100,60.257", "0,99.999", "100,138.507", "200,175.855", "420,253.960"})
        line(point);
    line("not a point");
    EXPECT_EQ(trimmed(s.textAt(12, 44, 20)), " Invalid input");
    line("");
    ASSERT_TRUE(s.waitForText("Press any key for the main menu."));
    // Each point's residual, measured minus fitted, in ohms and as degrees on the fitted curve;
    // those at or above 0 degC add up to zero, the one point below 0 degC fixes C.
    const std::vector<std::string> residuals = {
        "+0.0000 Ω    +0.0000 °C", "-0.0006 Ω    -0.0014 °C", "+0.0015 Ω    +0.0038 °C",
        "-0.0011 Ω    -0.0029 °C", "+0.0002 Ω    +0.0005 °C"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(trimmed(s.textAt(7 + i, 46, 35)), residuals[i]) << s.screenText();
    EXPECT_EQ(row(18), "     R0 +100.000 Ω  A=3.908392e-3 B=-5.777477e-7 C=-4.053324e-12");
    EXPECT_EQ(row(19), "     C fitted below 0 °C.");
    type(" ");
    ASSERT_TRUE(atMainMenu(s));
    EXPECT_EQ(trimmed(s.textAt(18, 46, 27)), "fit coefficients");
    EXPECT_EQ(trimmed(s.textAt(17, 46, 18)), "+100.000 Ω");
    EXPECT_EQ(row(20), "           A=3.908392e-3 B=-5.777477e-7 C=-4.053324e-12");
    exitProgram();
}

TEST_F(Coefficients, AFitOfTooFewPointsKeepsTheSet) {
    type(menuOptions("8"));
    line("f");
    line("0,100");
    line("");
    ASSERT_TRUE(s.waitForText("Press any key for the main menu."));
    EXPECT_NE(s.screenText().find("A fit takes from 2 to 10 points."), std::string::npos);
    EXPECT_NE(s.screenText().find("The coefficients in use are kept."), std::string::npos);
    type(" ");
    ASSERT_TRUE(atMainMenu(s));
    EXPECT_EQ(row(20), "");
    exitProgram();
}

TEST_F(Coefficients, APt1000ShowsItsMilliohmsAndItsNominalResistanceAsANumber) {
    type(menuOptions("8"));
    line("1k");
    type(menuOptions("3"));
    EXPECT_EQ(row(3), "     +1000.000Ω platinum resistance thermometers.");
    EXPECT_EQ(row(7), "     to  +850.00 Celsius (+3902.622 Ω)");
    line("85");
    EXPECT_EQ(resultFor("85"), "+1327.990 Ω");
    line("");
    ASSERT_TRUE(atMainMenu(s));
    EXPECT_EQ(trimmed(s.textAt(17, 46, 18)), "+1000.000 Ω");
    type(menuOptions("53"));
    line("1327.99");
    EXPECT_EQ(resultFor("1327.99"), "   +85.00 Celsius");
    EXPECT_EQ(trimmed(s.textAt(lastRowStartingWith(s, "? 1327.99"), 20, 12)), "+1327.990 Ω");
    line("");
    exitProgram();
}

TEST_F(Coefficients, ALongEntryNeverMovesTheMainScreen) {
    for (std::size_t length : {66u, 146u, 250u}) {
        type(menuOptions("8"));
        line(std::string(length, '7'));
        EXPECT_EQ(row(1).find("Ohm Desk"), 35u) << length << "\n" << s.screenText();
        EXPECT_EQ(row(4),
                  "          ╔═══════════════════════════════╤═════════════════════════════╗")
            << length;
        // Only the 65 digits that fit on the row are taken: 7.7e64 ohms, too large for a float.
        EXPECT_EQ(trimmed(s.textAt(23, 14, 67)),
                  "A nominal resistance must be a number a float can hold.")
            << length;
        EXPECT_EQ(trimmed(s.textAt(17, 46, 18)), "+100.000 Ω") << length;
    }
    exitProgram();
}

TEST(OhmtrakCoefficientsOption, ChoosesTheSetAndRefusesABadOneBeforeTheTerminal) {
    ScratchFolder scratch = testScratchFolder("ohmtrak_e2e_");
    PtySession s;
    ASSERT_TRUE(startCalculator(s, "ohmtrak", {{"LPT1", (scratch.path() / "p.txt").string()}},
                                scratch.path().string(), 25, 80, {"--coefficients", "jis1604"}))
        << s.screenText();
    EXPECT_EQ(trimmed(s.textAt(18, 46, 27)), "jis1604 coefficients");
    EXPECT_EQ(trimmedRow(s, 20), "           A=3.9739e-3 B=-5.87e-7 C=-4.4e-12");
    EXPECT_TRUE(exitCalculator(s).ended);

    const std::pair<const char*, const char*> refusals[] = {
        {"iec751", "ohmtrak: --coefficients takes the name of a set (ipts68, iec60751, jis1604, "
                   "us392) or A,B,C, not 'iec751'"},
        {"3.9e-3,-5.8e-7", "ohmtrak: --coefficients takes the name of a set"},
        {"3.9e-3,1e-5,0", "ohmtrak: --coefficients '3.9e-3,1e-5,0': the curve does not rise "
                          "with temperature over the range\n"}};
    for (const auto& [value, message] : refusals) {
        const CapturedRun run =
            runWithoutTerminal(programPath("ohmtrak"), {"--coefficients", value});
        EXPECT_EQ(run.exit.exitCode, 2) << value;
        EXPECT_EQ(run.err.rfind(message, 0), 0u) << run.err;
    }
    const CapturedRun help = runWithoutTerminal(programPath("ohmtrak"), {"--help"});
    EXPECT_NE(help.out.find("--coefficients NAME|A,B,C"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("iec60751, jis1604, us392"), std::string::npos) << help.out;
}

} // namespace
} // namespace e2e
