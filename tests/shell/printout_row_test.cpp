// The row that names the print-out's destination: its text, cut to fit, and when it shows.
#include "shell/printout_row.h"
#include "shell_fixture.h"

namespace shell::test {
namespace {

constexpr std::size_t rowWidth = 67; // from column 14 to the end of the row

struct TextCase {
    const char* name;
    std::string destination;
    std::string shown;
};

TEST(PrintoutDestinationText, NamesThePathOrTheCommandAndCutsWhatIsTooLong) {
    const std::string longName(60, 'n');
    const std::string path49 = "/" + std::string(44, 'p') + ".txt"; // the room after the lead
    // The lead "Print-out goes to " takes 18 of the 67 columns, which leaves 49. A longer path
    // loses its front to three dots and keeps its last 46 characters. A command is cut at its end
    // instead: its lead takes 30 columns, so 34 characters and the dots remain. UTF-8 becomes one
    // byte per character before display: the two bytes of the u-umlaut turn into \x81, and the
    // euro sign, absent from code page 437, into a question mark.
    const TextCase cases[] = {
        {"path", "/home/lab/lpt1.txt", "Print-out goes to /home/lab/lpt1.txt"},
        {"command", "|lp -d office", "Print-out goes to the command lp -d office"},
        {"path that just fits", path49, "Print-out goes to " + path49},
        {"path one too long", "/" + path49, "Print-out goes to ..." + path49.substr(3)},
        {"long path keeps the file name and what fits of its folders",
         "/srv/calibration/laboratory-two/thermocouple-checks/2026/december/readings.txt",
         "Print-out goes to ...thermocouple-checks/2026/december/readings.txt"},
        {"long file name keeps its end", "/lab/" + longName + ".txt",
         "Print-out goes to ..." + longName.substr(18) + ".txt"},
        {"long command keeps its start", "|tee -a /srv/calibration/laboratory-two/all-readings.txt",
         "Print-out goes to the command tee -a /srv/calibration/laboratory..."},
        {"non-ASCII in code page 437", "/home/j\xC3\xBCrgen/\xE2\x82\xAC.txt",
         "Print-out goes to /home/j\x81rgen/?.txt"},
    };
    for (const TextCase& c : cases) {
        const std::string text = printoutDestinationText(c.destination, rowWidth);
        EXPECT_EQ(text, c.shown) << c.name;
        EXPECT_LE(text.size(), rowWidth) << c.name;
    }
}

TEST(PrintoutDestinationText, ANarrowFieldStillFits) {
    // The widths sit around the points where the layout changes: 18 is the path lead alone, 21 the
    // lead with its dots, and 31 and 33 the same region for the 30-character command lead. A
    // subtraction on the unsigned width would wrap around below these sizes.
    for (std::size_t width : {0U, 2U, 18U, 20U, 21U, 22U, 31U, 33U}) {
        EXPECT_LE(printoutDestinationText("/a/long/path/to/some/file.txt", width).size(), width);
        EXPECT_LE(printoutDestinationText("|some long command line", width).size(), width);
    }
    // 22 columns less the 18 of the lead and the three dots leave room for one character, the last
    // of the path.
    EXPECT_EQ(printoutDestinationText("/a/b.txt", 22), "Print-out goes to ...t");
}

using PrintoutRow = ShellTest;

TEST_F(PrintoutRow, ShowsWhileHardCopyIsOnAndGoesWhenItIsSwitchedOff) {
    headless.printer.setDestination("/home/lab/lpt1.txt");
    const std::string named = std::string(13, ' ') + "Print-out goes to /home/lab/lpt1.txt";
    // Each runMenu call ends when the scripted keys run out, but shell and screen live on in the
    // fixture, so the later calls continue from the same state.
    runMenu();
    EXPECT_EQ(row(printoutRow), std::string(80, ' ')) << "hard copy starts off";
    type("6\r");
    runMenu();
    // The comparison covers all 80 columns, so leftovers on either side of the text would be
    // noticed.
    EXPECT_EQ(row(printoutRow), named + std::string(80 - named.size(), ' '));
    EXPECT_EQ(cell(printoutRow, 14).fg, platform::Colour::LightGrey);
    EXPECT_EQ(cell(printoutRow, 14).bg, platform::Colour::Black);
    type("3\r");
    line(""); // back from a calculation, the main screen is drawn anew
    runMenu();
    EXPECT_EQ(row(printoutRow).substr(0, named.size()), named);
    type("6x"); // a key that does not switch leaves the row alone
    runMenu();
    EXPECT_EQ(row(printoutRow).substr(0, named.size()), named);
    // An arrow key switches hard copy just as Return does, and the row must go blank at once.
    type("6");
    key(platform::keys::Left);
    runMenu();
    EXPECT_EQ(row(printoutRow), std::string(80, ' '));
}

TEST_F(PrintoutRow, APrinterThatCannotSayWhereLeavesTheRowBlank) {
    // No destination was set on the printer here, unlike in the test above. Hard copy must still
    // switch on, since the missing text affects the row alone.
    type("6\r");
    runMenu();
    EXPECT_TRUE(shell.state.hardCopy);
    EXPECT_EQ(row(printoutRow), std::string(80, ' '));
}

} // namespace
} // namespace shell::test
