// The help viewer: page commands, the help bar, and its keys.
#include "shell_fixture.h"

#include <fstream>

namespace shell::test {
namespace {

namespace keys = platform::keys;
using platform::Key;
using namespace platform::key_literals;

// Nine pages "tst0.hlp" .. "tst8.hlp" and the printable "tst.txt" in a folder of their own,
// removed when the tests end.
struct HelpFolder {
    // The process id keeps test programs that run at the same time out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("shell_help_" + std::to_string(::getpid()));
    HelpFolder() {
        std::filesystem::create_directories(dir);
        // Each stream is a temporary, closed and so flushed at the end of its statement, before a
        // viewer reads the page.
        for (int page = 0; page <= 8; ++page)
            std::ofstream(dir / ("tst" + std::to_string(page) + ".hlp"))
                << "Help page " << page << "\nsecond line\n";
        std::ofstream(dir / "tst.txt") << "printable help\n";
    }
    ~HelpFolder() {
        // The error_code form reports a failure without throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

std::filesystem::path helpFolder() {
    // Built on the first call and shared by all later ones; it is destroyed, and the files with
    // it, at normal program exit.
    static const HelpFolder folder;
    return folder.dir;
}

struct HelpHarness : ShellHarness {
    HelpHarness() : ShellHarness(testProfile(), helpFolder()) {}
    // "Help page " is ten characters, so index 10 is the page digit; -1 means that row 1 shows no
    // help page.
    int page() const { return row(1).rfind("Help page ", 0) == 0 ? row(1)[10] - '0' : -1; }
};

struct PageCase {
    std::vector<platform::Key> keys;
    int page;
};

TEST(HelpViewer, KeysChooseThePage) {
    // Space goes on by one and wraps from 8 to 0; Return and 0 lead to the contents, page 0; x,
    // Up, F3 and F10 leave the page alone. A digit replaces the page rather than building a
    // number: 5 then 3 is page 3.
    const PageCase cases[] = {
        {{}, 0},
        {{keys::Space}, 1},
        {{keys::Space, keys::Space}, 2},
        {{'5'_key}, 5},
        {{'5'_key, '3'_key}, 3},
        {{'8'_key, keys::Space}, 0},
        {{'9'_key}, 0},
        {{'4'_key, keys::Return}, 0},
        {{'4'_key, '0'_key}, 0},
        {{'6'_key, 'x'_key}, 6},
        {{'6'_key, keys::Up}, 6},
        {{'7'_key, Key::function(3)}, 7},
        {{'2'_key, Key::function(10)}, 2},
    };
    for (const PageCase& c : cases) {
        HelpHarness h;
        h.type("1\r");
        for (const auto& k : c.keys) h.key(k);
        h.runMenu();
        EXPECT_EQ(h.page(), c.page) << c.keys.size();
        EXPECT_EQ(h.text(2, 1, 11), "second line");
    }
}

TEST(HelpViewer, HelpBar) {
    HelpHarness h;
    h.type("1\r3");
    h.runMenu();
    EXPECT_EQ(h.row(23), " * Page 3 *" + std::string(69, ' '));
    EXPECT_EQ(h.text(24, 1, 64),
              " Press page No. or SPACE for next page or RET for contents page.");
    EXPECT_EQ(h.text(25, 1, 65),
              " Press ESC to exit Help. Press F10 to print entire HELP document.");
    // Column 80 lies beyond the 64 and 65 characters of text, so its colours show that the bar
    // runs to the screen edge.
    for (int r : {23, 24, 25}) {
        EXPECT_EQ(h.cell(r, 80).fg, Colour::Black);
        EXPECT_EQ(h.cell(r, 80).bg, Colour::LightGreen);
    }
    EXPECT_EQ(h.text(1, 1, 11), "Help page 3"); // no scrolling
    EXPECT_FALSE(h.headless.console.cursor().visible);
}

TEST(HelpViewer, F10PrintsTheWholeHelpAndKeepsThePage) {
    HelpHarness h;
    h.type("1\r4");
    h.key(Key::function(10));
    h.runMenu();
    EXPECT_EQ(h.paper(), "printable help\n");
    EXPECT_EQ(h.page(), 4);
}

// A print that failed stays on view until a key, which only takes it away: the page comes
// back unchanged.
TEST(HelpViewer, AFailedPrintIsReportedUntilAKeyIsPressed) {
    struct FailureCase {
        const char* name;
        bool printerFails;
        const char* printable;
        // Rows expected from row 1 down; the closing empty string is the blank row above the
        // prompt, which thus stands on row 4 or row 3.
        std::vector<std::string> report;
    };
    const FailureCase cases[] = {
        {"printer fails",
         true,
         "tst.txt",
         {"Write fault error writing device PRN", "        0 file(s) copied", ""}},
        {"file missing", false, "absent.txt", {"File not found", ""}},
    };
    for (const FailureCase& c : cases) {
        for (const bool dismissed : {false, true}) {
            HelpHarness h;
            h.shell.profile.printableHelpFile = c.printable;
            if (c.printerFails)
                h.headless.printer.failNext(1, {platform::PrinterError::OutOfPaper, {}});
            h.type("1\r4");
            h.key(Key::function(10));
            // 7 would choose page 7 on a help page; here it is spent on the report, so page 4
            // returns.
            if (dismissed) h.type("7");
            h.runMenu();
            if (dismissed) {
                EXPECT_EQ(h.page(), 4) << c.name;
                EXPECT_EQ(h.text(23, 1, 11), " * Page 4 *") << c.name;
                continue;
            }
            for (std::size_t r = 0; r < c.report.size(); ++r)
                EXPECT_EQ(h.text(static_cast<int>(r) + 1, 1, 40),
                          c.report[r] + std::string(40 - c.report[r].size(), ' '))
                    << c.name << " row " << r + 1;
            const int prompt = static_cast<int>(c.report.size()) + 1;
            EXPECT_EQ(h.text(prompt, 1, 42), "Press any key to go back to the help page.")
                << c.name;
            EXPECT_EQ(h.paper(), "") << c.name;
        }
    }
}

TEST(HelpViewer, EscReturnsToTheMainMenuAndReturnStartsAtTheContents) {
    HelpHarness h;
    h.type("1\r6");
    h.esc();
    h.runMenu();
    EXPECT_EQ(h.shell.state.currentOption, 1);
    EXPECT_EQ(h.text(10, 14, 6), "1 Help");
    EXPECT_TRUE(h.headless.console.cursor().visible);
    // After Esc option 1 is highlighted again, so Return reopens the help; page 0 instead of 6
    // shows that the old page is forgotten.
    HelpHarness again;
    again.type("1\r6");
    again.esc();
    again.enter();
    again.runMenu();
    EXPECT_EQ(again.page(), 0);
}

TEST(HelpViewer, ArrivingAtOption1OnlyShowsTheDescription) {
    for (const platform::Key& k : {'1'_key, Key::function(1), keys::Up, 'x'_key}) {
        HelpHarness h;
        // From option 2 the keys 1, F1 and Up reach option 1 while x stays; none of them opens a
        // page, so page() is -1.
        h.type("2");
        h.key(k);
        h.runMenu();
        EXPECT_EQ(h.page(), -1);
    }
}

} // namespace
} // namespace shell::test
