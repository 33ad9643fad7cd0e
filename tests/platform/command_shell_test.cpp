/*
 * Runs the commands of a small DOS-like shell against a console without a terminal and checks what
 * reaches the screen, the printer and the clock. A test first writes its data file or queues the
 * answers to be typed, then calls runCommand(), which gives back a result and leaves its text in
 * the cells of the HeadlessConsole. Screen and printer hold code page 437 bytes, so the expected
 * strings do too. Later tests call the parsers of typed times and dates, and the line splitter,
 * directly.
 */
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
        // The base goes first: data() is built on root_, which is the base's to prepare.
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
    // The literal is split because a hex escape takes in all the hex digits that follow it:
    // without the break, the C would become part of the escape instead of a letter after the
    // degree sign.
    EXPECT_EQ(trimmed(h, 1), "Temperature \xF8"
                             "C, \xE6V, 100 \xEA");
    EXPECT_EQ(trimmed(h, 2), "\xDA\xC4\xBF");
    // CR LF counts as one line end, so two lines leave the cursor at the start of row 3.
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
    // F8 and E6 do not form valid UTF-8 here, so the bytes go to the cells unchanged instead of
    // being decoded.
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
    // 31 rows from row 5 would leave the cursor on row 36, so the screen scrolls eleven times to
    // keep it on row 25.
    h.console.moveCursor(5, 1);
    EXPECT_EQ(runCommand(h.console, "type long.hlp").result, CommandResult::Done);
    // 30 lines on screen rows 5.. need 31 rows (one wraps) plus the final line end: the
    // screen has scrolled, and the last line sits on row 24 with the cursor below it.
    EXPECT_EQ(trimmed(h, 24), "line 30");
    EXPECT_EQ(trimmed(h, 25), "");
    EXPECT_EQ(h.console.cursorRow(), 25);
    // The first two lines have scrolled away above, so a short page shows them: tabs stop at each
    // eighth column, which puts b in column 9 and c, after two tabs, in column 25, and the 85
    // letters break into 80 and 5.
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
    // On Linux this is the largest resident size so far, in kilobytes. It never falls, so the
    // difference of two calls counts only growth beyond the highest point reached before the
    // first.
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
    // Taken after the file is written, so the memory used for that is not charged to the command.
    const long before = peakKilobytes();
    HeadlessConsole h(data());
    EXPECT_EQ(runCommand(h.console, "type huge.hlp").result, CommandResult::Done);
    EXPECT_LT(peakKilobytes() - before, 8 * 1024) << "kilobytes more at the peak";
    // The file's first lines of about 9 characters: some 600 lines fill the page's bytes, the
    // last of them cut short on row 24.
    const std::string last = trimmed(h, 23);
    ASSERT_EQ(last.rfind("line ", 0), 0u) << last;
    // Had the whole file been typed, the last rows would show numbers near 100000.
    EXPECT_LT(std::stoi(last.substr(5)), 1000) << last;
}

TEST_F(DataFolder, TypeOfAPageCutInsideACharacterKeepsTheRestUtf8) {
    // Two-byte characters: the cut, after an odd number of bytes, falls inside one.
    static_assert(screenPageBytes % 2 == 1);
    // At twice the page size the file is sure to be cut. With an even page size the cut would fall
    // between two characters and the test would prove nothing, hence the assertion above.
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
        // The expected string takes its length from the row itself, so this checks the kind of
        // cell and the next line how many there are: rows 1 to 23 are full, row 24 may be short.
        EXPECT_EQ(shown, std::string(shown.size(), '\xE6')) << row;
        EXPECT_GE(shown.size(), row < 24 ? 80u : 1u) << row;
    }
}

TEST_F(DataFolder, TypeFindsRootNamesAndAnyCase) {
    write("HOROLUX.HLP", "clock help\n");
    // A leading slash of either kind means the data folder itself, and case matters neither in the
    // command nor in the file name. A new console for each command keeps the answer on row 1.
    for (const char* command : {"type \\horolux.hlp", "TYPE horolux.hlp", "Type /HOROLUX.hlp"}) {
        HeadlessConsole h(data());
        EXPECT_EQ(runCommand(h.console, command).result, CommandResult::Done);
        EXPECT_EQ(trimmed(h, 1), "clock help") << command;
    }
}

TEST_F(DataFolder, TypeRefusesMissingFilesAndPathsOutsideTheFolder) {
    // Both outside.txt and sub\inner.txt exist, so their refusal cannot come from a missing file:
    // a name with a folder in it is turned away whether it leads out of the data folder or deeper
    // into it.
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
    // The print-out has LF line ends, tabs filled up with blanks to the next eighth column, and an
    // end added to the last line, which has none in the file.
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
    // The first copy shows that the printer works. The fault is armed after it, so the printed
    // text must stay that of the first copy, and the handler's count must stay at zero.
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

// A printer port that keeps only what a test of a long copy needs, and can fail at a given
// piece with a reason. Like a real port, it keeps the failed piece, and reports the fault again
// at every flush, until it is told to abandon it.
class TallyPrinter : public PrinterPort {
  public:
    // pieces_ counts from 0, so the default of -1 never matches and the port does not fail; with
    // 2, two pieces are accepted and the third is refused.
    explicit TallyPrinter(long failAtPiece = -1) : failAt_(failAtPiece) {}
    PrinterResult write(std::string_view piece) override {
        // Nothing is counted for a refused piece, so the totals cover just what was accepted.
        // pieces_ stays where it is, so a further write fails again, even after abandon().
        if (pieces_ == failAt_) {
            holdsFault_ = true;
            return diskFull;
        }
        ++pieces_;
        bytes_ += piece.size();
        for (char ch : piece) {
            if (ch == '\n') {
                ++lines_;
                last_ = current_;
                current_.clear();
            } else {
                current_.push_back(ch);
            }
        }
        return {};
    }
    PrinterResult flush() override {
        if (holdsFault_) return diskFull;
        return {};
    }
    // Drops the held fault, so that a later flush succeeds, and counts the call, so that a test
    // can check how often it was made.
    void abandon() override {
        ++abandons_;
        holdsFault_ = false;
    }
    std::size_t bytes() const { return bytes_; }
    long lines() const { return lines_; }
    const std::string& lastLine() const { return last_; }
    int abandons() const { return abandons_; }

  private:
    const PrinterFault diskFull{PrinterError::OutOfPaper, "lpt1.txt: Disk full"};
    long failAt_;
    bool holdsFault_ = false;
    long pieces_ = 0;
    std::size_t bytes_ = 0;
    long lines_ = 0;
    std::string current_, last_;
    int abandons_ = 0;
};

// A printable help file far larger than any real one: "line 1" to "line <count>", some 35 MB.
std::size_t writeNumberedLines(const fs::path& file, int count) {
    std::ofstream out(file, std::ios::binary);
    std::string block;
    std::size_t bytes = 0;
    for (int i = 1; i <= count; ++i) {
        block += "line " + std::to_string(i) + "\n";
        // Written out at about 1 MiB and at the last line. A small block keeps this helper from
        // raising the peak that peakKilobytes() measures against.
        if (block.size() > 1 << 20 || i == count) {
            out << block;
            bytes += block.size();
            block.clear();
        }
    }
    return bytes;
}

// COPY prints the file as it reads it: a file of any size is printed whole in little memory.
TEST_F(DataFolder, CopyOfAHugeFilePrintsItAllInLittleMemory) {
    const int count = 3'000'000;
    const std::size_t bytes = writeNumberedLines(data() / "voltex.txt", count);
    HeadlessConsole h(data());
    TallyPrinter printer;
    // The same grid, keys and clock as h but another printer, so the screen can still be read
    // through h.
    ConsoleServices console(h.grid, h.keys, printer, h.clock, data());
    const long before = peakKilobytes();
    EXPECT_EQ(runCommand(console, "copy voltex.txt prn").result, CommandResult::Done);
    EXPECT_LT(peakKilobytes() - before, 8 * 1024) << "kilobytes more at the peak";
    EXPECT_EQ(printer.bytes(), bytes);
    EXPECT_EQ(printer.lines(), count);
    EXPECT_EQ(printer.lastLine(), "line " + std::to_string(count));
    EXPECT_EQ(trimmed(h, 1), "        1 file(s) copied");
}

// A printer that fails far into a long file: what went out is each line once, in order, up to
// the failure; the failure is named with its reason by the shell itself, and the rest is
// never sent.
TEST_F(DataFolder, CopyStopsWhereThePrinterFailsMidway) {
    writeNumberedLines(data() / "voltex.txt", 300'000);
    HeadlessConsole h(data());
    TallyPrinter printer(150'000);
    ConsoleServices console(h.grid, h.keys, printer, h.clock, data());
    // The program's handler would show the printer dialog; here it leaves, as its Esc would.
    struct PrinterDialog {};
    console.registerErrorHandler(
        [](ConsoleServices&, const RunTimeError&) { throw PrinterDialog{}; });
    CommandOutcome outcome;
    ASSERT_NO_THROW(outcome = runCommand(console, "copy voltex.txt prn"))
        << "the fault reached the program's error handler";
    EXPECT_EQ(outcome.result, CommandResult::PrinterFault);
    EXPECT_EQ(outcome.reason, "lpt1.txt: Disk full");
    EXPECT_EQ(printer.lines(), 150'000);
    EXPECT_EQ(printer.lastLine(), "line 150000");
    // Until it is told to abandon the piece, the port would report the same fault at each flush,
    // so the shell has to do this before it leaves.
    EXPECT_EQ(printer.abandons(), 1);
    EXPECT_EQ(trimmed(h, 1), "Write fault error writing device PRN");
    EXPECT_EQ(trimmed(h, 2), "lpt1.txt: Disk full");
    EXPECT_EQ(trimmed(h, 3), "        0 file(s) copied");
}

// Files of some hundreds of kilobytes, read in several pieces: wherever a piece ends (inside a
// character, between CR and LF, inside a line with tabs) the print-out is the same, and
// whether the text is UTF-8 is told from the whole file.
TEST_F(DataFolder, CopyPrintsTheSameWhereverItsReadingPiecesEnd) {
    // Lines of 0-12 letters, a tab, 0-2 micro signs, ended by LF, CR LF or a lone CR.
    struct Lines {
        // printed is the result when the file counts as UTF-8, with one E6 for each micro sign;
        // printedRaw is the result when it does not, with both bytes of each sign kept.
        std::string utf8, raw, printed, printedRaw;
    };
    Lines lines;
    const char* ends[] = {"\n", "\r\n", "\r"};
    for (int i = 0; i < 40'000; ++i) {
        const std::string letters(static_cast<std::size_t>(i % 13), 'x');
        // A tab gives at least one blank: 5 letters get 3, 8 letters get a full 8, 12 letters get
        // 4.
        const std::string pad(8 - letters.size() % 8, ' ');
        const auto micros = static_cast<std::size_t>(i % 3);
        std::string utf8Micros, rawMicros;
        for (std::size_t m = 0; m < micros; ++m) {
            utf8Micros += "\u00B5";
            rawMicros += "\xC2\xB5";
        }
        // The tab in each line also keeps a lone CR from being followed at once by the LF of an
        // otherwise empty next line, which would make the two a single line end.
        lines.utf8 += letters + "\t" + utf8Micros + ends[i % 3];
        lines.printed += letters + pad + std::string(micros, '\xE6') + "\n";
        lines.printedRaw += letters + pad + rawMicros + "\n";
    }
    std::string longLine, longPrinted; // 300 kB without a line end, tabs all along
    for (int i = 0; i < 30'000; ++i) {
        longLine += std::string(static_cast<std::size_t>(i % 7), 'y') + "\t";
        longPrinted +=
            std::string(static_cast<std::size_t>(i % 7), 'y') + std::string(8 - i % 7, ' ');
    }
    struct Case {
        const char* what;
        std::string file, printed;
    };
    // One bad byte at the very end, or a character cut short there, changes how the first line has
    // to be printed, so the file must be judged as a whole before printing starts. The mark 1A
    // ends the text: the second copy of the lines after it is not printed.
    const Case cases[] = {
        {"UTF-8", lines.utf8, lines.printed},
        {"UTF-8 after a byte order mark", "\xEF\xBB\xBF" + lines.utf8, lines.printed},
        {"one byte that is not UTF-8, at the end", lines.utf8 + "\xFF\n",
         lines.printedRaw + "\xFF\n"},
        {"a character cut short by the end", lines.utf8 + "\xC2", lines.printedRaw + "\xC2\n"},
        {"an end-of-file mark far in", lines.utf8 + "\x1A" + lines.utf8, lines.printed},
        {"one long line without an end", longLine, longPrinted + "\n"},
    };
    for (const Case& c : cases) {
        write("voltex.txt", c.file);
        HeadlessConsole h(data());
        EXPECT_EQ(runCommand(h.console, "copy voltex.txt prn").result, CommandResult::Done)
            << c.what;
        EXPECT_TRUE(h.printer.text() == c.printed) << c.what; // too long to show
        EXPECT_EQ(trimmed(h, 1), "        1 file(s) copied") << c.what;
    }
}

TEST(CommandShell, UnknownCommands) {
    // Known words with the wrong arguments are refused like unknown ones: copy to another file,
    // type without a name, cls with a word after it.
    for (const char* command : {"dir", "copy a.txt b.txt", "type", "del x", "cls now"}) {
        HeadlessConsole h;
        EXPECT_EQ(runCommand(h.console, command).result, CommandResult::BadCommand);
        EXPECT_EQ(trimmed(h, 1), "Bad command or file name") << command;
        EXPECT_EQ(h.console.cursorRow(), 2) << command;
    }
}

TEST(CommandShell, TimeKeptOnAnEmptyAnswer) {
    HeadlessConsole h;
    // Answers are queued before the command runs, as it reads them while it runs. An empty one
    // keeps the time: the clock is not set at all.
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
    // Dots serve as well as colons. The refused 25:00 brings a second question, and the clock is
    // then set once, in its time alone: the day stays 22.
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
    // A valid answer on the command line is used without any output. An invalid one leads to the
    // question, so an empty line is queued for it; the count of 1 at the end comes from TIME.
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
    // Rows 1 and 2 hold the current time and the question; the clock's reason follows them, and
    // the time stays as it was.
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
    // 2027 is not a leap year, so the question comes again; 2028 is, and the answer is taken with
    // slashes and without leading zeros. The hour stays 11.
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
    // Hours and minutes are required, seconds are optional, and hundredths are accepted but
    // dropped. The long number checks that a field too large for a 32-bit int is refused.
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
    // The month comes first. The two-digit years 26 and 99 become 2026 and 1999; three digits are
    // refused. 2000 is a leap year as a multiple of 400, 1900 and 2100 are not. 12-22-1979 is a
    // real date, so it is refused for its year alone.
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
    // An empty text has no lines, rather than one empty line, and a line end at the very end adds
    // none.
    EXPECT_EQ(splitLines(""), Lines{});
    EXPECT_EQ(splitLines("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(splitLines("a\n\nb\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(splitLines("a\rb"), (Lines{"a", "b"}));
    // The mark 1A ends the text in the middle of a line; what stands before it still counts as a
    // line.
    EXPECT_EQ(splitLines("a\nb\x1A"
                         "junk"),
              (Lines{"a", "b"}));
}

} // namespace
} // namespace platform
