#include "platform/command_shell.h"
#include "platform/data_files.h"
#include "platform/time_date_texts.h"
#include "test_support.h"
#include "testing/headless.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/resource.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

using support::trimmed;

// A data folder beside a file that must stay out of reach.
class DataFolder : public support::ScratchFolder {
  protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        fs::create_directories(data());
        support::writeFile(root_ / "outside.txt", "secret\n");
    }
    void write(const std::string& name, std::string_view bytes) {
        support::writeFile(data() / name, bytes);
    }
    fs::path data() const { return root_ / "data"; }
};

TEST_F(DataFolder, TypeShowsUtf8AsCodePage437Cells) {
    write("vtx0.hlp", "Temperature \u00B0C, \u00B5V, 100 \u03A9\r\n\u250C\u2500\u2510\n");
    HeadlessConsole h(data());
    EXPECT_EQ(runCommand(h.console, "type vtx0.hlp").result, CommandResult::Done);
    EXPECT_EQ(trimmed(h, 1), "Temperature \xF8"
                             "C, \xE6V, 100 \xEA");
    EXPECT_EQ(trimmed(h, 2), "\xDA\xC4\xBF");
    EXPECT_EQ(h.console.cursorRow(), 3);
    EXPECT_EQ(h.console.cursorColumn(), 1);
}

TEST_F(DataFolder, TypeSkipsAByteOrderMark) {
    write("bom.hlp", "\xEF\xBB\xBF"
                     "\u00B5A\n");
    HeadlessConsole h(data());
    EXPECT_EQ(runCommand(h.console, "type bom.hlp").result, CommandResult::Done);
    EXPECT_EQ(trimmed(h, 1), "\xE6"
                             "A");
}

TEST_F(DataFolder, TypeTakesOtherBytesAsCodePage437) {
    write("page.hlp", "25 \xF8"
                      "C \xB3 \xE6V\n");
    HeadlessConsole h(data());
    EXPECT_EQ(runCommand(h.console, "TYPE page.hlp").result, CommandResult::Done);
    EXPECT_EQ(trimmed(h, 1), "25 \xF8"
                             "C \xB3 \xE6V");
}

TEST_F(DataFolder, TypeExpandsTabsWrapsAndScrolls) {
    std::string text = "a\tb\t\tc\n" + std::string(85, 'w') + "\n";
    for (int i = 3; i <= 30; ++i) text += "line " + std::to_string(i) + "\n";
    write("long.hlp", text);
    HeadlessConsole h(data());
    h.console.moveCursor(5, 1);
    EXPECT_EQ(runCommand(h.console, "type long.hlp").result, CommandResult::Done);
    // 30 lines on screen rows 5.. need 31 rows (one wraps) plus the final line end: the
    // screen has scrolled, and the last line sits on row 24 with the cursor below it.
    EXPECT_EQ(trimmed(h, 24), "line 30");
    EXPECT_EQ(trimmed(h, 25), "");
    EXPECT_EQ(h.console.cursorRow(), 25);
    write("short.hlp", "a\tb\t\tc\n" + std::string(85, 'w') + "\nline 3\n");
    HeadlessConsole top(data());
    EXPECT_EQ(runCommand(top.console, "type short.hlp").result, CommandResult::Done);
    EXPECT_EQ(trimmed(top, 1), "a       b               c");
    EXPECT_EQ(trimmed(top, 2), std::string(80, 'w'));
    EXPECT_EQ(trimmed(top, 3), "wwwww");
    EXPECT_EQ(trimmed(top, 4), "line 3");
}

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A help page is one screen: TYPE of a huge file reads only what one page can show, so it
// neither fills the memory nor types for minutes.
TEST_F(DataFolder, TypeOfAHugeFileReadsOnlyWhatOnePageCanShow) {
    {
        std::ofstream out(data() / "huge.hlp", std::ios::binary);
        std::string block;
        for (int i = 1; i <= 100000; ++i) block += "line " + std::to_string(i) + "\n";
        for (int copy = 0; copy < 60; ++copy) out << block; // some 70 MB
    }
    const long before = peakKilobytes();
    HeadlessConsole h(data());
    EXPECT_EQ(runCommand(h.console, "type huge.hlp").result, CommandResult::Done);
    EXPECT_LT(peakKilobytes() - before, 8 * 1024) << "kilobytes more at the peak";
    // The file's first lines of about 9 characters: some 600 lines fill the page's bytes, the
    // last of them cut short on row 24.
    const std::string last = trimmed(h, 23);
    ASSERT_EQ(last.rfind("line ", 0), 0u) << last;
    EXPECT_LT(std::stoi(last.substr(5)), 1000) << last;
}

TEST_F(DataFolder, TypeOfAPageCutInsideACharacterKeepsTheRestUtf8) {
    // Two-byte characters: the cut, after an odd number of bytes, falls inside one.
    static_assert(screenPageBytes % 2 == 1);
    const std::size_t pairs = screenPageBytes; // twice as many bytes as are read
    std::string text;
    for (std::size_t i = 0; i < pairs; ++i) text += "\u00B5";
    write("cut.hlp", text);
    HeadlessConsole h(data());
    EXPECT_EQ(runCommand(h.console, "type cut.hlp").result, CommandResult::Done);
    // Some 3000 characters: the screen has scrolled, and every cell shows the micro sign (read
    // as code page 437 bytes they would show as two other characters each).
    for (int row = 1; row <= 24; ++row) {
        const std::string shown = trimmed(h, row);
        EXPECT_EQ(shown, std::string(shown.size(), '\xE6')) << row;
        EXPECT_GE(shown.size(), row < 24 ? 80u : 1u) << row;
    }
}

TEST_F(DataFolder, TypeFindsRootNamesAndAnyCase) {
    write("HOROLUX.HLP", "clock help\n");
    for (const char* command : {"type \\horolux.hlp", "TYPE horolux.hlp", "Type /HOROLUX.hlp"}) {
        HeadlessConsole h(data());
        EXPECT_EQ(runCommand(h.console, command).result, CommandResult::Done);
        EXPECT_EQ(trimmed(h, 1), "clock help") << command;
    }
}

TEST_F(DataFolder, TypeRefusesMissingFilesAndPathsOutsideTheFolder) {
    fs::create_directories(data() / "sub");
    support::writeFile(data() / "sub" / "inner.txt", "inner\n");
    for (const char* command :
         {"type missing.hlp", "type ..\\outside.txt", "type ../outside.txt", "type ..",
          "type sub\\inner.txt", "type sub", "type C:outside.txt", "type \\\\outside.txt"}) {
        HeadlessConsole h(data());
        EXPECT_EQ(runCommand(h.console, command).result, CommandResult::FileNotFound);
        EXPECT_EQ(trimmed(h, 1), "File not found") << command;
        EXPECT_EQ(h.console.cursorRow(), 2) << command;
    }
}

TEST_F(DataFolder, CopySendsTheFileToThePrinter) {
    write("voltex.txt", "Help \u00B0C\r\n\tindented\n\nlast");
    HeadlessConsole h(data());
    EXPECT_EQ(runCommand(h.console, "copy voltex.txt prn").result, CommandResult::Done);
    EXPECT_EQ(h.printer.text(), "Help \xF8"
                                "C\n        indented\n\nlast\n");
    EXPECT_EQ(trimmed(h, 1), "        1 file(s) copied");
    EXPECT_EQ(h.console.cursorRow(), 2);
}

TEST_F(DataFolder, CopyOfAMissingFilePrintsNothing) {
    HeadlessConsole h(data());
    EXPECT_EQ(runCommand(h.console, "COPY ohmtrak.txt PRN").result, CommandResult::FileNotFound);
    EXPECT_EQ(trimmed(h, 1), "File not found");
    EXPECT_EQ(h.printer.text(), "");
}

TEST_F(DataFolder, CopyReportsAPrinterFailureItselfAndStops) {
    write("voltex.txt", "one\ntwo\nthree\n");
    HeadlessConsole h(data());
    int handled = 0;
    h.console.registerErrorHandler([&](ConsoleServices&, const RunTimeError&) { ++handled; });
    EXPECT_EQ(runCommand(h.console, "copy voltex.txt prn").result, CommandResult::Done);
    h.printer.failNext(1, {PrinterError::OutOfPaper, "lpt1.txt: Disk full"});
    h.console.moveCursor(5, 1);
    const CommandOutcome outcome = runCommand(h.console, "copy voltex.txt prn");
    EXPECT_EQ(outcome.result, CommandResult::PrinterFault);
    EXPECT_EQ(outcome.reason, "lpt1.txt: Disk full");
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(h.printer.text(), "one\ntwo\nthree\n");
    EXPECT_EQ(trimmed(h, 5), "Write fault error writing device PRN");
    EXPECT_EQ(trimmed(h, 6), "lpt1.txt: Disk full");
    EXPECT_EQ(trimmed(h, 7), "        0 file(s) copied");
    EXPECT_EQ(h.console.cursorRow(), 8);
}

TEST(CommandShell, UnknownCommands) {
    for (const char* command : {"dir", "copy a.txt b.txt", "type", "del x", "cls now"}) {
        HeadlessConsole h;
        EXPECT_EQ(runCommand(h.console, command).result, CommandResult::BadCommand);
        EXPECT_EQ(trimmed(h, 1), "Bad command or file name") << command;
        EXPECT_EQ(h.console.cursorRow(), 2) << command;
    }
}

TEST(CommandShell, TimeKeptOnAnEmptyAnswer) {
    HeadlessConsole h;
    h.keys.typeLine("");
    EXPECT_EQ(runCommand(h.console, "TIME").result, CommandResult::Done);
    EXPECT_EQ(trimmed(h, 1), "Current time is 11:59:35.00");
    EXPECT_EQ(trimmed(h, 2), "Enter new time:");
    EXPECT_EQ(h.clock.setCount(), 0);
    EXPECT_EQ(h.console.cursorRow(), 3);
}

TEST(CommandShell, TimeSetAfterAnInvalidAnswer) {
    HeadlessConsole h;
    h.keys.typeLine("25:00");
    h.keys.typeLine("7.05.09");
    EXPECT_EQ(runCommand(h.console, "time").result, CommandResult::Done);
    EXPECT_EQ(trimmed(h, 2), "Enter new time: 25:00");
    EXPECT_EQ(trimmed(h, 3), "Invalid time");
    EXPECT_EQ(trimmed(h, 4), "Enter new time: 7.05.09");
    EXPECT_EQ(h.clock.setCount(), 1);
    EXPECT_EQ(h.clock.now().hour, 7);
    EXPECT_EQ(h.clock.now().minute, 5);
    EXPECT_EQ(h.clock.now().second, 9);
    EXPECT_EQ(h.clock.now().day, 22);
    EXPECT_EQ(h.console.cursorRow(), 5);
}

TEST(CommandShell, AnAnswerOnTheCommandLineIsTakenFirst) {
    HeadlessConsole h;
    EXPECT_EQ(runCommand(h.console, "TIME 8:15").result, CommandResult::Done);
    EXPECT_EQ(h.clock.now().hour, 8);
    EXPECT_EQ(h.clock.now().minute, 15);
    EXPECT_EQ(trimmed(h, 1), "");
    h.keys.typeLine("");
    EXPECT_EQ(runCommand(h.console, "date 31-12-2026").result,
              CommandResult::Done); // no 31st month: asked again
    EXPECT_EQ(trimmed(h, 1), "Invalid date");
    EXPECT_EQ(trimmed(h, 2), "Enter new date (mm-dd-yy):");
    EXPECT_EQ(h.clock.setCount(), 1);
}

TEST(CommandShell, RefusalIsShownOnItsOwnLine) {
    HeadlessConsole h;
    h.clock.refuse("Not permitted.");
    h.keys.typeLine("12:00");
    const CommandOutcome outcome = runCommand(h.console, "TIME");
    EXPECT_EQ(outcome.result, CommandResult::ClockRefused);
    EXPECT_EQ(outcome.reason, "Not permitted.");
    EXPECT_EQ(trimmed(h, 3), "Not permitted.");
    EXPECT_EQ(h.clock.now().hour, 11);
    EXPECT_EQ(h.console.cursorRow(), 4);
}

TEST(CommandShell, DateShownKeptAndSet) {
    HeadlessConsole h;
    h.keys.typeLine("");
    EXPECT_EQ(runCommand(h.console, "DATE").result, CommandResult::Done);
    EXPECT_EQ(trimmed(h, 1), "Current date is Tue 12-22-2026");
    EXPECT_EQ(trimmed(h, 2), "Enter new date (mm-dd-yy):");
    EXPECT_EQ(h.clock.setCount(), 0);

    HeadlessConsole s;
    s.keys.typeLine("02-29-27");
    s.keys.typeLine("2/29/28");
    EXPECT_EQ(runCommand(s.console, "date").result, CommandResult::Done);
    EXPECT_EQ(trimmed(s, 3), "Invalid date");
    EXPECT_EQ(s.clock.setCount(), 1);
    EXPECT_EQ(s.clock.now().year, 2028);
    EXPECT_EQ(s.clock.now().month, 2);
    EXPECT_EQ(s.clock.now().day, 29);
    EXPECT_EQ(s.clock.now().hour, 11);
}

TEST(CommandShell, ANewDateShowsItsWeekday) {
    HeadlessConsole h;
    h.keys.typeLine("01.01.2027");
    EXPECT_EQ(runCommand(h.console, "DATE").result, CommandResult::Done);
    h.keys.typeLine("");
    EXPECT_EQ(runCommand(h.console, "DATE").result, CommandResult::Done);
    EXPECT_EQ(trimmed(h, 3), "Current date is Fri 01-01-2027");
}

TEST(TimeDateTexts, TimeAnswers) {
    struct Case {
        const char* text;
        bool valid;
        int hour, minute, second;
    };
    const Case cases[] = {
        {"12:30", true, 12, 30, 0},        {" 7:05:09 ", true, 7, 5, 9},
        {"23.59.59", true, 23, 59, 59},    {"0:00:00.99", true, 0, 0, 0},
        {"24:00", false, 0, 0, 0},         {"12:60", false, 0, 0, 0},
        {"12:30:60", false, 0, 0, 0},      {"12", false, 0, 0, 0},
        {"12:", false, 0, 0, 0},           {"ab:cd", false, 0, 0, 0},
        {"1:2:3:4:5", false, 0, 0, 0},     {"-1:30", false, 0, 0, 0},
        {"99999999999:1", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto t = parseTimeAnswer(c.text);
        ASSERT_EQ(t.has_value(), c.valid) << c.text;
        if (!t) continue;
        EXPECT_EQ(t->hour, c.hour) << c.text;
        EXPECT_EQ(t->minute, c.minute) << c.text;
        EXPECT_EQ(t->second, c.second) << c.text;
    }
}

TEST(TimeDateTexts, DateAnswers) {
    struct Case {
        const char* text;
        bool valid;
        int year, month, day;
    };
    const Case cases[] = {
        {"12-22-26", true, 2026, 12, 22}, {"12/22/2026", true, 2026, 12, 22},
        {"1.5.99", true, 1999, 1, 5},     {"02-29-2000", true, 2000, 2, 29},
        {"02-29-1900", false, 0, 0, 0},   {"02-29-2100", false, 0, 0, 0},
        {"04-31-26", false, 0, 0, 0},     {"13-01-26", false, 0, 0, 0},
        {"00-10-26", false, 0, 0, 0},     {"12-00-26", false, 0, 0, 0},
        {"12-22-026", false, 0, 0, 0},    {"12-22", false, 0, 0, 0},
        {"12-22-1979", false, 0, 0, 0},   {"x", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto d = parseDateAnswer(c.text);
        ASSERT_EQ(d.has_value(), c.valid) << c.text;
        if (!d) continue;
        EXPECT_EQ(d->year, c.year) << c.text;
        EXPECT_EQ(d->month, c.month) << c.text;
        EXPECT_EQ(d->day, c.day) << c.text;
    }
}

TEST(DataFiles, SplitLines) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(splitLines(""), Lines{});
    EXPECT_EQ(splitLines("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(splitLines("a\n\nb\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(splitLines("a\rb"), (Lines{"a", "b"}));
    EXPECT_EQ(splitLines("a\nb\x1A"
                         "junk"),
              (Lines{"a", "b"}));
}

} // namespace
} // namespace platform
