// The harness itself, checked against a plain shell whose output is known.
#include "testing/pty/golden_screen.h"
#include "testing/pty/pty_session.h"
#include "testing/pty/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace e2e {
namespace {

using platform::Colour;

// Scripts that end in a sleep keep the child alive while the test reads its screen.
StartOptions shell(std::string script) {
    StartOptions options;
    options.program = "/bin/sh";
    options.args = {"-c", std::move(script)};
    return options;
}

TEST(PtySession, ReadsTextColoursAndAttributesAtCells) {
    PtySession s;
    // The doubled backslashes leave the escapes for the shell's printf to turn into bytes. They
    // move to row 2, column 5 and set blinking (5), yellow text (33) and a red background (41);
    // \302\265 is µ in UTF-8.
    s.start(shell("printf '\\033[2;5H\\033[5;33;41m\\302\\265x\\033[0m'; sleep 5"));
    ASSERT_TRUE(s.waitForText("µx", 2));
    CellInfo c = s.cell(2, 5);
    EXPECT_EQ(c.ch, U'µ');
    EXPECT_EQ(c.fg, Colour::Brown); // the terminal's yellow
    EXPECT_EQ(c.bg, Colour::Red);
    EXPECT_TRUE(c.blink);
    EXPECT_EQ(s.textAt(2, 5, 2), "µx");
    EXPECT_EQ(s.cell(2, 7).fg, std::nullopt); // after the reset: the default colour
    EXPECT_FALSE(s.cell(2, 7).blink);
    EXPECT_EQ(s.rowText(2).size(), 80u + 1u); // 80 cells, µ takes two bytes
}

TEST(PcColourAt, ReadsTheTerminalsOrderAsPcColours) {
    // Terminals count red as 1 and blue as 4, the PC palette the other way round, so an index
    // can't simply be cast. Index 3 is the dim yellow that the PC calls brown; adding 8 gives the
    // bright form, so 11 is Yellow.
    const Colour inTerminalOrder[16] = {
        Colour::Black,     Colour::Red,          Colour::Green,      Colour::Brown,
        Colour::Blue,      Colour::Magenta,      Colour::Cyan,       Colour::LightGrey,
        Colour::DarkGrey,  Colour::LightRed,     Colour::LightGreen, Colour::Yellow,
        Colour::LightBlue, Colour::LightMagenta, Colour::LightCyan,  Colour::White};
    for (int index = 0; index < 16; ++index)
        EXPECT_EQ(pcColourAt(index), inTerminalOrder[index]) << index;
    // 16 and -1 lie just outside the range on either side and give no colour.
    EXPECT_EQ(pcColourAt(16), std::nullopt);
    EXPECT_EQ(pcColourAt(-1), std::nullopt);
}

TEST(PtySession, SendsInputAndSeesTheEcho) {
    PtySession s;
    s.start(shell("read line; echo \"got:$line\"; sleep 5"));
    s.send("hello" + key::enter());
    // The terminal itself echoes "hello", so only the "got:" in front proves that the shell has
    // read the line.
    EXPECT_TRUE(s.waitForText("got:hello"));
}

TEST(PtySession, ResizeReachesTheChild) {
    PtySession s;
    // The read holds the script between the two size reports until the test has resized the
    // terminal and pressed Return.
    s.start(shell("stty size; read x; stty size; sleep 5"));
    // Without this wait the resize could come before the first report. stty prints rows before
    // columns.
    ASSERT_TRUE(s.waitForText("25 80"));
    s.resize(30, 100);
    s.send(key::enter());
    EXPECT_TRUE(s.waitForText("30 100"));
    EXPECT_EQ(s.cols(), 100);
}

TEST(PtySession, ReportsExitStatusAndSignal) {
    struct Case {
        const char* script;
        int signal;
        // -1 when a signal ended the child; in the same way signal is 0 after a normal exit.
        int exitCode;
        // 0 means that the test sends nothing and the script ends by itself.
        int signalSent;
    };
    const Case cases[] = {{"exit 3", 0, 3, 0}, {"sleep 10", SIGTERM, -1, SIGTERM}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        PtySession s;
        s.start(shell(c.script));
        if (c.signalSent != 0) s.sendSignal(c.signalSent);
        ExitResult end = s.waitExit();
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.exitCode, c.exitCode);
        EXPECT_EQ(end.signal, c.signal);
    }
}

// Modes belong to the terminal and not to the process that set them, so they can still be read
// once the child is gone.
TEST(PtySession, SeesModesChangedByTheChildAfterItEnded) {
    PtySession s;
    s.start(shell("stty raw -echo; exit 0"));
    EXPECT_TRUE(s.waitExit().ended);
    EXPECT_FALSE(s.initialTtyModes().empty());
    EXPECT_NE(s.ttyModes(), s.initialTtyModes());
}

TEST(PtySession, ModesReadLikeSttyPrintsThem) {
    StartOptions options = shell("echo \"[$(stty -g)]\"; sleep 5");
    options.cols = 200; // the whole line on one row
    PtySession s;
    s.start(options);
    ASSERT_TRUE(s.waitForText("]"));
    // The two extra characters are the brackets; the cut drops the blanks that fill the rest of
    // the row.
    EXPECT_EQ(s.rowText(1).substr(0, s.ttyModes().size() + 2), "[" + s.ttyModes() + "]");
}

TEST(PtySession, EnvironmentOverridesReplaceTheDefaults) {
    // ${LC_ALL-unset} prints "unset" only if the variable doesn't exist; an empty one would print
    // nothing. LANG isn't overridden below, so it shows the session's default, while TERM is
    // replaced and EXTRA added.
    StartOptions options = shell("echo \"$TERM/$LANG/$EXTRA/${LC_ALL-unset}\"; sleep 5");
    options.env = {{"TERM", "xterm"}, {"EXTRA", "yes"}};
    PtySession s;
    s.start(options);
    EXPECT_TRUE(s.waitForText("xterm/C.UTF-8/yes/unset", 1)) << s.rowText(1);
}

// Every child has a HOME of its own, never the user's, with its settings folder beneath it; the
// folder is empty when the child starts and gone when the session ends.
TEST(PtySession, EachChildHasAnEmptyScratchHomeOfItsOwn) {
    const char* userHome = std::getenv("HOME");
    // Kept outside the loop so that the paths can be compared and looked for after both sessions
    // have ended.
    std::string homes[2];
    for (std::string& home : homes) {
        // The session lives for one pass of the loop; its end is what removes the folder checked
        // further down.
        PtySession s;
        // ls -A lists hidden entries too, so an empty folder leaves nothing after the last bar. It
        // also means that .config is named in the environment but not yet made.
        s.start(shell("printf '%s|%s|%s\\n' \"$HOME\" \"$XDG_CONFIG_HOME\" \"$(ls -A \"$HOME\")\"; "
                      "sleep 5"));
        ASSERT_TRUE(s.waitForText("|", 1)) << s.rowText(1);
        const std::string row = s.rowText(1);
        home = row.substr(0, row.find('|'));
        EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1), home + "|" + home + "/.config|");
        EXPECT_NE(home, userHome ? userHome : "");
        EXPECT_TRUE(std::filesystem::is_directory(home)) << home;
    }
    EXPECT_NE(homes[0], homes[1]);
    for (const std::string& home : homes) EXPECT_FALSE(std::filesystem::exists(home)) << home;
    const CapturedRun run = runWithoutTerminal("/bin/sh", {"-c", "echo \"$XDG_CONFIG_HOME\""});
    EXPECT_NE(run.out.find("/.config\n"), std::string::npos) << run.out;
    // rfind with position 0 matches only at the start of the text, so this asks that the path
    // doesn't begin with the user's home. If HOME isn't set, it asks instead that the line printed
    // isn't empty.
    EXPECT_EQ(run.out.rfind(userHome ? std::string(userHome) + "/" : "\n", 0), std::string::npos)
        << run.out;
}

TEST(PtySession, ClosedTerminalHangsUpTheChild) {
    PtySession s;
    s.start(shell("echo ready; sleep 10"));
    // The shell has to be running before its terminal is closed, or the hang-up would not be
    // tested on a live child.
    ASSERT_TRUE(s.waitForText("ready"));
    s.closeTerminal();
    ExitResult end = s.waitExit();
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.signal, SIGHUP);
}

// A program that answers every byte: sending much must not stall on the program's output.
TEST(PtySession, SendsLongInputToAProgramThatWritesBack) {
    PtySession s;
    // Raw mode hands bytes on without waiting for a line end, and -echo stops the terminal from
    // sending each byte back as well, which would count it twice.
    s.start(shell("stty raw -echo; echo ready; exec cat"));
    ASSERT_TRUE(s.waitForText("ready"));
    const std::size_t before = s.bytesReceived();
    // Far more than a terminal's buffers hold: once its output is left unread, cat blocks and
    // stops taking input, so send() has to read while it writes.
    const std::string input(300'000, 'x');
    s.send(input);
    // Counting from `before` leaves out the "ready" line.
    EXPECT_TRUE(s.waitFor(
        [&](const PtySession& p) { return p.bytesReceived() - before >= input.size(); }, 10'000));
}

TEST(PtySession, CountsEveryByteReceived) {
    PtySession s;
    s.start(shell("printf '0123456789'; exit 0"));
    s.waitExit();
    EXPECT_GE(s.bytesReceived(), 10u);
    // The bound leaves little room beyond the ten digits; counting them twice would give 20.
    EXPECT_LE(s.bytesReceived(), 12u);
}

TEST(RunWithoutTerminal, CapturesOutputAndStatusWithoutATerminal) {
    // Standard output and error are captured apart, so each message must turn up in its own text.
    CapturedRun run =
        runWithoutTerminal("/bin/sh", {"-c", "test -t 0 || echo no-tty; echo oops >&2; exit 4"});
    EXPECT_TRUE(run.exit.ended);
    EXPECT_EQ(run.exit.exitCode, 4);
    EXPECT_EQ(run.out, "no-tty\n");
    EXPECT_EQ(run.err, "oops\n");
}

// A 3 x 6 screen: "ab" in the default colours, a yellow-on-red blinking "c" on row 2, the
// cursor just after it or hidden.
void showSmallScreen(PtySession& s, bool cursorHidden) {
    // Escape sequence that hides the cursor, put before the text so that it is in force when the c
    // appears.
    const std::string hide = cursorHidden ? "\\033[?25l" : "";
    StartOptions options =
        shell("printf '" + hide + "ab\\033[2;3H\\033[5;33;41mc\\033[0m'; sleep 5");
    options.rows = 3;
    options.cols = 6;
    s.start(options);
    EXPECT_TRUE(s.waitForText("c", 2));
    // The colour reset follows the c in the output, so seeing the c doesn't yet mean that all has
    // arrived.
    s.settle(50);
}

std::string pictureOfSmallScreen(PtySession& s) {
    showSmallScreen(s, true);
    return screenPicture(s);
}

TEST(GoldenScreen, TextThenColourLettersWithTheirLegendThenTheCursor) {
    PtySession s;
    // Letters are given in order of first appearance from the top left: A to the default cells, B
    // to the c in column 3 of row 2. Blanks get letters too, as they have colours.
    EXPECT_EQ(pictureOfSmallScreen(s), "text\n"
                                       "|ab    |\n"
                                       "|  c   |\n"
                                       "|      |\n"
                                       "colours\n"
                                       "|AAAAAA|\n"
                                       "|AABAAA|\n"
                                       "|AAAAAA|\n"
                                       "A default on default\n"
                                       "B brown on red, blinking\n"
                                       "cursor hidden\n");
}

// An area of the terminal is pictured alone, its cursor counted from the area's corner.
TEST(GoldenScreen, AnAreaHasItsOwnCellsLettersAndCursor) {
    PtySession s;
    showSmallScreen(s, false);
    // The area is given as top row, left column, height and width. The cursor is at row 2, column
    // 4 of the terminal, so at row 1, column 2 of the area. Letters start afresh, so the c now has
    // A.
    EXPECT_EQ(screenPicture(s, {2, 3, 2, 3}), "text\n"
                                              "|c  |\n"
                                              "|   |\n"
                                              "colours\n"
                                              "|ABB|\n"
                                              "|BBB|\n"
                                              "A brown on red, blinking\n"
                                              "B default on default\n"
                                              "cursor row 1 column 2\n");
    // The area is row 1 alone, while the cursor is on row 2.
    const std::string firstRow = screenPicture(s, {1, 1, 1, 6});
    EXPECT_TRUE(firstRow.ends_with("cursor outside\n")) << firstRow;
}

TEST(GoldenScreen, ComparesWithTheFileAndNamesTheLineThatDiffers) {
    PtySession s;
    const std::string picture = pictureOfSmallScreen(s);
    const ScratchFolder scratch("golden_screen_test_");
    const auto file = scratch.path() / "small.screen";
    ::unsetenv("UPDATE_GOLDEN");
    // UPDATE_GOLDEN is cleared first, since a value inherited from the caller's environment would
    // have the file written instead of reported missing.
    const auto missing = compareWithGolden(s, file);
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->message.find("UPDATE_GOLDEN=1"), std::string::npos);

    std::string changed = picture;
    changed.replace(changed.find("|  c   |"), 8, "|  d   |");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is compared.
    std::ofstream(file, std::ios::binary) << changed;
    const auto differs = compareWithGolden(s, file);
    ASSERT_TRUE(differs);
    EXPECT_NE(differs->message.find("line 3\n  golden: |  d   |\n  screen: |  c   |"),
              std::string::npos)
        << differs->message;

    ::setenv("UPDATE_GOLDEN", "1", 1);
    // With the variable set, the differing file is overwritten and no difference is reported; the
    // checks after it show that the new file holds the picture and passes a normal comparison.
    EXPECT_FALSE(compareWithGolden(s, file));
    ::unsetenv("UPDATE_GOLDEN");
    EXPECT_EQ(readFile(file), picture);
    EXPECT_FALSE(compareWithGolden(s, file));
}

} // namespace
} // namespace e2e
