// What the real calculators tell the user about the print-out: where it goes, on the main
// screen while hard copy is on, and that the help's print with F10 failed, until a key is read.
#include "testing/pty/calculator_steps.h"
#include "testing/pty/test_scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr int destinationRow = 22;
const std::string destinationIndent(13, ' ');

class PrintoutScreens : public ::testing::TestWithParam<const char*> {
  protected:
    void start(const std::string& lpt1) {
        ASSERT_TRUE(startCalculator(s, GetParam(), {{"LPT1", lpt1}}, scratch.path().string()))
            << s.screenText();
    }
    void switchHardCopy(const char* shown) {
        typeKeys(s, "6\r");
        ASSERT_EQ(s.textAt(15, 46, 8), shown) << s.screenText();
    }
    void backFromAManualCalculation() {
        typeKeys(s, "3\r");
        typeLine(s, "25");
        typeLine(s, "");
        ASSERT_TRUE(atMainMenu(s)) << s.screenText();
    }

    ScratchFolder scratch = testScratchFolder("printout_screens_");
    PtySession s;
};

TEST_P(PrintoutScreens, ACommandDestinationIsNamedWhileHardCopyIsOn) {
    start("|cat >> piped.txt");
    EXPECT_EQ(trimmedRow(s, destinationRow), "");
    switchHardCopy("enabled ");
    EXPECT_EQ(trimmedRow(s, destinationRow),
              destinationIndent + "Print-out goes to the command cat >> piped.txt");
    backFromAManualCalculation();
    EXPECT_EQ(trimmedRow(s, destinationRow),
              destinationIndent + "Print-out goes to the command cat >> piped.txt");
    typeKeys(s, "6\r");
    EXPECT_EQ(s.textAt(15, 46, 8), "disabled");
    EXPECT_EQ(trimmedRow(s, destinationRow), "");
    const ExitResult end = exitCalculator(s);
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.exitCode, 0);
}

// Without LPT1 the print-out goes to lpt1.txt in the folder the program was started in: the
// row gives that folder, or the end of its path where the whole one is too long for the row.
TEST_P(PrintoutScreens, TheDefaultFileIsNamedWithItsFolder) {
    start("");
    switchHardCopy("enabled ");
    const std::string whole = (fs::canonical(scratch.path()) / "lpt1.txt").string();
    const std::string shown = trimmedRow(s, destinationRow);
    const std::string lead = destinationIndent + "Print-out goes to ";
    if (lead.size() + whole.size() <= 80) {
        EXPECT_EQ(shown, lead + whole);
    } else {
        EXPECT_EQ(shown.substr(0, lead.size() + 3), lead + "...") << shown;
        EXPECT_EQ(shown.size(), 80u) << shown;
        EXPECT_EQ(whole.substr(whole.size() - (shown.size() - lead.size() - 3)),
                  shown.substr(lead.size() + 3));
    }
    EXPECT_FALSE(fs::exists(scratch.path() / "lpt1.txt")) << "switching on prints nothing";
}

// The destination's folder does not exist: F10's copy fails, and its report, with the
// destination and the reason, stays until a key; that key only takes it away.
TEST_P(PrintoutScreens, AFailedPrintOfTheHelpIsShownUntilAKeyIsPressed) {
    const fs::path destination = scratch.path() / "missing" / "lpt1.txt";
    start(destination.string());
    typeKeys(s, "1\r");
    ASSERT_TRUE(s.waitForText(" * Page 0 *", 23)) << s.screenText();
    typeKeys(s, "3");
    ASSERT_TRUE(s.waitForText(" * Page 3 *", 23)) << s.screenText();
    s.send(key::f(10));
    ASSERT_TRUE(s.waitForText("Press any key to go back to the help page.")) << s.screenText();
    s.settle(500);
    EXPECT_EQ(trimmedRow(s, 1), "Write fault error writing device PRN");
    std::string report = s.screenText(); // rows of 80 cells: a long line goes on in the next
    std::erase(report, '\n');
    EXPECT_NE(report.find(destination.string() + ": No such file or directory"), std::string::npos)
        << s.screenText();
    EXPECT_TRUE(s.contains("0 file(s) copied"));
    EXPECT_FALSE(s.contains(" * Page 3 *")) << "the report stays";
    typeKeys(s, "5");
    ASSERT_TRUE(s.waitForText(" * Page 3 *", 23)) << s.screenText();
    EXPECT_FALSE(s.contains("Write fault"));
    typeKeys(s, "5");
    ASSERT_TRUE(s.waitForText(" * Page 5 *", 23)) << s.screenText();
    EXPECT_FALSE(fs::exists(destination.parent_path()));
}

INSTANTIATE_TEST_SUITE_P(Calculators, PrintoutScreens, ::testing::Values("voltex", "ohmtrak"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             return std::string(p.param);
                         });

} // namespace
} // namespace e2e
