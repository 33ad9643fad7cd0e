// The shipped help pages, shown through the help viewer as a user sees them: each fits rows 1
// to 22 above the help bar, and the pages say what a user needs to know.
#include "voltex_harness.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace voltex::test {
namespace {

const std::filesystem::path helpDir = VOLTEX_HELP_DIR;

struct HelpHarness : VoltexHarness {
    HelpHarness() : VoltexHarness(helpDir) {}
    // Everything on rows 1 to 22 as one text.
    std::string page() const {
        std::string all;
        // Each row ends in a newline, so a text searched for in the page is found only if it
        // stands whole on one row.
        for (int r = 1; r <= 22; ++r) all += headless.row(r) + "\n";
        return all;
    }
};

std::string showPage(int page) {
    HelpHarness h;
    // The keys are queued before runMenu starts: 1 and Return, then the page number, which is a
    // single key because pages run from 0 to 8.
    h.headless.keys.type("1\r" + std::to_string(page));
    h.runMenu();
    EXPECT_EQ(h.text(23, 1, 11), " * Page " + std::to_string(page) + " *") << page;
    EXPECT_EQ(h.text(24, 1, 15), " Press page No.") << page;
    return h.page();
}

// Returns the line without its newline, or an empty string if the page file can't be read.
std::string firstLine(int page) {
    std::ifstream in(helpDir / ("vtx" + std::to_string(page) + ".hlp"));
    std::string line;
    std::getline(in, line);
    return line;
}

TEST(HelpPages, EachPageFitsAboveTheHelpBar) {
    for (int page = 0; page <= 8; ++page) {
        const std::string shown = showPage(page);
        // The page text begins with row 1, so a page long enough to scroll would no longer start
        // with its first line.
        EXPECT_EQ(shown.substr(0, firstLine(page).size()), firstLine(page)) << "no scrolling";
        EXPECT_EQ(shown.find("File not found"), std::string::npos) << page;
    }
}

struct ContentCase {
    int page;
    std::vector<std::string> texts; // code page 437 as the screen shows them
};

TEST(HelpPages, SayWhatAUserNeeds) {
    // \xE6 is the micro sign in code page 437. A hex escape takes in each hex digit that follows:
    // the V in \xE6V ends it, but a letter from A to F would be read as part of it.
    const ContentCase cases[] = {
        {0, {"Page 1", "Page 8", "contents"}},
        {1, {"Esc", "Confirm exit to DOS? (Y/N)", "F1 to F8", "I switches", "C asks"}},
        {2, {"Return on an empty line", "4.096m"}},
        {3, {"Start point", "Step interval", "OK ? (Y/N)", "11 rows"}},
        {4, {"\xE6", "milli", "mega", "100 ohm", "1d3"}},
        {5, {"Fahrenheit", "Kelvin", "Rankine", "491.67"}},
        {6, {"LPT1", "lpt1.txt", "|lp", "press R", "Esc"}},
        {7, {"nicrosil / nisil", "1767.6", "1820", "-270", "BS 4937"}},
        {8,
         {" Invalid input ", " Warning (out of range)! ", "BS 4937", "1968", "ITS-90 IEC 60584",
          "--standard its90", "17 \xE6V", "10.153 mV", "194.98", "--reference-junction",
          "E(t) - E(cold junction)"}},
    };
    for (const ContentCase& c : cases) {
        const std::string shown = showPage(c.page);
        for (const std::string& t : c.texts)
            EXPECT_NE(shown.find(t), std::string::npos) << "page " << c.page << ": " << t;
    }
}

TEST(HelpPages, PrintableHelpHoldsEveryPage) {
    std::ifstream in(helpDir / "voltex.txt");
    std::stringstream all;
    all << in.rdbuf();
    // The lines looked for come from the page files, so changing the first line of a page means
    // changing voltex.txt too.
    for (int page = 0; page <= 8; ++page)
        EXPECT_NE(all.str().find(firstLine(page)), std::string::npos) << page;
}

} // namespace
} // namespace voltex::test
