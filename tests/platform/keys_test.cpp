/*
 * Exercises key values, line input, key waits and the way a signal breaks them off. Most tests
 * queue keys in a headless console first and then call the console, because nobody types during
 * the call: with an empty queue readKey and waitKeyFor answer no key, while waitKey and readLine
 * throw KeysExhausted. The same key source records the frames sent and the last cursor, so tests
 * can see what a user would have seen while waiting. Where the length or number of waits matters,
 * small back ends defined here take its place.
 */
#include "platform/interrupt.h"
#include "test_support.h"
#include "testing/headless.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sstream>

namespace platform {
namespace {

using support::trimmed;

// What each kind of key answers: a digit key is no function key, '0' is not scan code 48,
// case folds only for letters, and none is none of them.
TEST(Key, KindsAndTheirQuestions) {
    struct Case {
        Key key;
        const char* printed;
        std::optional<int> digit;
        std::optional<int> functionKey;
        int scanCode;
        unsigned char charCode;
    };
    // Function keys F1 to F10 are scan codes 59 to 68, so 69 is already an ordinary extended key.
    // The question that does not fit the kind answers -1 for a scan code and 0 for a character
    // code, and '\xE6' must answer 230 even where char is signed.
    const Case cases[] = {
        {Key{}, "none", std::nullopt, std::nullopt, -1, 0},
        {Key::character('0'), "'0'", 0, std::nullopt, -1, '0'},
        {Key::character('9'), "'9'", 9, std::nullopt, -1, '9'},
        {Key::character('a'), "'a'", std::nullopt, std::nullopt, -1, 'a'},
        {Key::character('\xE6'), "char 230", std::nullopt, std::nullopt, -1, 0xE6},
        {Key::extended('0'), "scan 48", std::nullopt, std::nullopt, 48, 0},
        {keys::F1, "F1", std::nullopt, 1, 59, 0},
        {keys::F10, "F10", std::nullopt, 10, 68, 0},
        {Key::extended(69), "scan 69", std::nullopt, std::nullopt, 69, 0},
        {keys::Up, "Up", std::nullopt, std::nullopt, 72, 0},
        {keys::Esc, "Esc", std::nullopt, std::nullopt, -1, 27},
    };
    for (const Case& c : cases) {
        std::ostringstream printed;
        printed << c.key;
        EXPECT_EQ(printed.str(), c.printed);
        EXPECT_EQ(c.key.digit(), c.digit) << c.printed;
        EXPECT_EQ(c.key.functionKeyNumber(), c.functionKey) << c.printed;
        EXPECT_EQ(c.key.scanCode(), c.scanCode) << c.printed;
        EXPECT_EQ(c.key.charCode(), c.charCode) << c.printed;
        EXPECT_EQ(c.key.isNone(), !c.key.isCharacter() && !c.key.isExtended()) << c.printed;
    }
    EXPECT_NE(Key::character('0'), Key::extended('0'));
    // Both have character code 0, so a zero code is not enough to recognise that there is no key.
    EXPECT_NE(Key{}, Key::character('\0'));
    EXPECT_EQ(Key::function(8), Key::extended(66));
}

TEST(Key, CaseOnlyFoldsForLetters) {
    EXPECT_TRUE(Key::character('y').isChar('y'));
    EXPECT_FALSE(Key::character('Y').isChar('y'));
    EXPECT_TRUE(Key::character('Y').isCharAnyCase('y'));
    EXPECT_TRUE(Key::character('y').isCharAnyCase('Y'));
    EXPECT_FALSE(Key::character('[').isCharAnyCase('{')); // 0x5B and 0x7B are not a letter pair
    EXPECT_FALSE(Key::character('\x80').isCharAnyCase('\x87')); // nor the accented ones
    EXPECT_FALSE(Key::extended('y').isCharAnyCase('y'));
    EXPECT_FALSE(Key{}.isChar('\0'));
}

TEST(ReadLine, PromptQuestionMarkAndCursor) {
    struct Case {
        bool questionMark;
        bool newLineAfter;
        const char* row;
        int endRow;
        int endColumn;
    };
    // "Value" takes five columns, "? " two and "42" two, so the cursor ends in column 10; without
    // the question mark it ends in column 8.
    const Case cases[] = {
        {true, false, "Value? 42", 3, 10},
        {false, false, "Value42", 3, 8},
        {true, true, "Value? 42", 4, 1},
    };
    for (const Case& c : cases) {
        HeadlessConsole h;
        h.console.moveCursor(3, 1);
        h.keys.typeLine("42");
        EXPECT_EQ(h.console.readLine("Value", c.questionMark, c.newLineAfter), "42");
        EXPECT_EQ(trimmed(h, 3), c.row);
        EXPECT_EQ(h.console.cursorRow(), c.endRow);
        EXPECT_EQ(h.console.cursorColumn(), c.endColumn);
    }
}

TEST(ReadLine, EditingKeys) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        std::string line;
        std::string shown;
    };
    const Key bs = keys::Backspace;
    const Key del = Key::character(127);
    // Codes 8 and 127 both erase, but never past the start of the typed text, so the prompt stays.
    // A lone "?" is expected after erasing everything because the row is compared without its
    // trailing blanks.
    const Case cases[] = {
        {"backspace",
         {Key::character('1'), Key::character('2'), bs, Key::character('3')},
         "13",
         "? 13"},
        {"delete code", {Key::character('a'), del}, "", "?"},
        {"backspace on empty line keeps the prompt", {bs, bs, Key::character('x')}, "x", "? x"},
        {"extended keys ignored",
         {keys::Up, Key::function(1), Key::character('7'), keys::Left},
         "7",
         "? 7"},
        {"control keys ignored",
         {keys::Esc, Key::character('\t'), Key::character('5')},
         "5",
         "? 5"},
        {"code page 437 characters kept",
         {Key::character('\xE6'), Key::character('\xF8')},
         "\xE6\xF8",
         "? \xE6\xF8"},
    };
    for (const Case& c : cases) {
        HeadlessConsole h;
        for (const Key& k : c.keys) h.keys.push(k);
        h.keys.push(keys::Return);
        EXPECT_EQ(h.console.readLine("", true, false), c.line) << c.name;
        EXPECT_EQ(trimmed(h, 1), c.shown) << c.name;
    }
}

TEST(ReadLine, EmptyLine) {
    HeadlessConsole h;
    h.keys.typeLine("");
    EXPECT_EQ(h.console.readLine("", true, false), "");
}

TEST(ReadLine, StopsAt255Characters) {
    HeadlessConsole h;
    // The last 45 of the 300 are dropped. Backspace then takes the 255th character away, 'y' fills
    // its place and 'z' is dropped again, so a full line can still be edited.
    h.keys.type(std::string(300, 'x'));
    h.keys.push(keys::Backspace);
    h.keys.typeLine("yz");
    const std::string line = h.console.readLine("", false, false);
    EXPECT_EQ(line, std::string(254, 'x') + "y");
    // 255 characters from row 1: three full rows and 15 cells of the fourth.
    EXPECT_EQ(trimmed(h, 4), std::string(14, 'x') + "y");
    EXPECT_EQ(trimmed(h, 5), "");
}

TEST(ReadLine, BackspaceCrossesAWrappedRow) {
    HeadlessConsole h;
    h.console.moveCursor(2, 75);
    h.keys.type("abcdefg"); // "abcdef" to column 80, "g" on row 3
    // The first Backspace removes "g" from row 3, the next two must go back to row 2 and clear
    // columns 80 and 79, where "XY" then lands.
    for (int i = 0; i < 3; ++i) h.keys.push(keys::Backspace);
    h.keys.typeLine("XY");
    EXPECT_EQ(h.console.readLine("", false, false), "abcdXY");
    EXPECT_EQ(h.text(2, 75, 6), "abcdXY");
    EXPECT_EQ(trimmed(h, 3), "");
    // Filling column 80 leaves the cursor at 81; the wrap waits until another character is
    // printed.
    EXPECT_EQ(h.console.cursorColumn(), 81);
}

TEST(ReadLine, WrapAtTheBottomScrollsAndBackspaceFollows) {
    HeadlessConsole h;
    h.console.moveCursor(25, 78);
    // "abc" fills columns 78 to 80 and "d" needs a new row, which scrolls the text up to row 24.
    // The two Backspaces must therefore erase "d" on row 25 and "c" on row 24, not at the row
    // where typing began.
    h.keys.type("abcd");
    h.keys.push(keys::Backspace);
    h.keys.push(keys::Backspace);
    h.keys.typeLine("");
    EXPECT_EQ(h.console.readLine("", false, false), "ab");
    EXPECT_EQ(h.text(24, 78, 3), "ab ");
    EXPECT_EQ(trimmed(h, 25), "");
}

// The cursor shows at the entry point while a line is typed, whether the program had it shown
// or hidden, and goes back to the program's choice when the line ends or is broken off.
TEST(ReadLine, ShowsTheCursorWhileTypingOnly) {
    for (const bool visibleBefore : {false, true}) {
        HeadlessConsole h;
        h.console.showCursor(visibleBefore);
        h.console.moveCursor(7, 4);
        h.keys.type("12");
        // There is no Return in the queue, so the wait for a third key throws and leaves readLine
        // halfway, as a broken-off line would.
        EXPECT_THROW(h.console.readLine("Value", true, false), KeysExhausted);
        EXPECT_TRUE(h.keys.lastCursor().visible) << "waiting for the third key";
        EXPECT_EQ(h.keys.lastCursor().row, 7);
        // Starting at column 4, "Value", "? " and "12" take nine columns.
        EXPECT_EQ(h.keys.lastCursor().column, 13);
        EXPECT_EQ(h.console.cursor().visible, visibleBefore) << "after the line was broken off";

        h.keys.typeLine("3");
        EXPECT_EQ(h.console.readLine("", false, true), "3");
        EXPECT_EQ(h.console.cursor().visible, visibleBefore) << "after Return";
        // The key source learns of the cursor only from a frame, so one is sent before its record
        // is compared.
        h.console.present();
        EXPECT_EQ(h.keys.lastCursor().visible, visibleBefore);
    }
}

TEST(Keys, ReadKeyNeverBlocksAndWaitKeyPresentsFirst) {
    HeadlessConsole h;
    EXPECT_EQ(h.console.readKey(), Key{});
    h.keys.push(Key::function(10));
    h.console.moveCursor(5, 6);
    // Counted after the cursor move, so that the increase can only come from waitKey itself.
    const int before = h.keys.presents();
    EXPECT_EQ(h.console.waitKey(), keys::F10);
    EXPECT_GT(h.keys.presents(), before);
    EXPECT_EQ(h.keys.lastCursor().row, 5);
    EXPECT_EQ(h.keys.lastCursor().column, 6);
    EXPECT_THROW(h.console.waitKey(), KeysExhausted);
}

TEST(Keys, ReadKeyShowsWhatChangedFirst) {
    HeadlessConsole h;
    // Sends the first frame now, so that the one counted below is due to the printed text alone.
    h.console.present();
    h.console.moveCursor(7, 3);
    h.console.printText("x"); // too soon after the last frame to be sent by itself
    const int before = h.keys.presents();
    EXPECT_EQ(h.console.readKey(), Key{});
    EXPECT_EQ(h.keys.presents(), before + 1);
    EXPECT_EQ(h.keys.lastCursor().row, 7);
    EXPECT_EQ(h.keys.lastCursor().column, 4);
    h.console.readKey(); // nothing changed: nothing to send
    EXPECT_EQ(h.keys.presents(), before + 1);
}

TEST(Keys, WaitKeyForGivesUpAfterTheTimeout) {
    HeadlessConsole h;
    EXPECT_EQ(h.console.waitKeyFor(5), Key{});
    h.keys.push(Key::character('q'));
    EXPECT_EQ(h.console.waitKeyFor(5), Key::character('q'));
}

// Records the time-out of every key wait; gives a key when one is queued.
class RecordingBackend : public ConsoleBackend {
  public:
    void present(const CursorState&) override {}
    Key waitKey(int timeoutMs) override {
        timeouts.push_back(timeoutMs);
        // A queued key is handed out once, and the call returns at once whatever time-out it was
        // given.
        const Key key = queued;
        queued = {};
        return key;
    }
    std::vector<int> timeouts;
    Key queued;
};

TEST(Keys, PollingForAKeyWaitsALittleInsteadOfSpinning) {
    ScreenGrid grid;
    RecordingBackend backend;
    MemoryPrinter printer;
    FakeClock clock;
    ConsoleServices console(grid, backend, printer, clock, ".");
    // The first poll only looks. Once a poll has found nothing, the following ones may wait up to
    // 20 ms, which keeps a program that polls in a loop from using a whole processor.
    EXPECT_EQ(console.readKey(), Key{});
    EXPECT_EQ(console.readKey(), Key{});
    backend.queued = Key::character('a');
    EXPECT_EQ(console.readKey(), Key::character('a'));
    EXPECT_EQ(console.readKey(), Key{}); // a key came: the next poll only looks
    // The checks below index the list, so a wrong size has to end the test here.
    ASSERT_EQ(backend.timeouts.size(), 4u);
    EXPECT_EQ(backend.timeouts[0], 0);
    EXPECT_GT(backend.timeouts[1], 0);
    EXPECT_LE(backend.timeouts[1], 20);
    EXPECT_GT(backend.timeouts[2], 0);
    EXPECT_EQ(backend.timeouts[3], 0);
}

TEST(Keys, WaitKeyForHandsTheWholeTimeoutToTheBackEnd) {
    ScreenGrid grid;
    RecordingBackend backend;
    MemoryPrinter printer;
    FakeClock clock;
    ConsoleServices console(grid, backend, printer, clock, ".");
    EXPECT_EQ(console.waitKeyFor(1500), Key{});
    backend.queued = Key::character('q');
    EXPECT_EQ(console.waitKeyFor(-3), Key::character('q'));
    // Exactly two entries: 1500 goes down in one piece, an empty answer is not followed by another
    // wait, and a negative time-out becomes 0.
    EXPECT_EQ(backend.timeouts, (std::vector<int>{1500, 0}));
}

// A back end that wakes early with no key, as on a signal.
class WakingBackend : public ConsoleBackend {
  public:
    void present(const CursorState&) override {}
    Key waitKey(int) override {
        // The first two wakes bring neither key nor signal, so waitKey has to go on waiting; the
        // third makes the interrupt pending and must end the wait.
        if (++wakes == 3) requestInterrupt(SIGTERM);
        return {};
    }
    int wakes = 0;
};

TEST(Signals, ASignalEndsAKeyWait) {
    ScreenGrid grid;
    WakingBackend backend;
    MemoryPrinter printer;
    FakeClock clock;
    ConsoleServices console(grid, backend, printer, clock, ".");
    try {
        console.waitKey();
        ADD_FAILURE() << "no exit";
    } catch (const ProgramExit& exit) {
        // The usual shell convention for a program ended by a signal: 128 plus its number.
        EXPECT_EQ(exit.status, 128 + SIGTERM);
        EXPECT_EQ(exit.signal, SIGTERM);
    }
    EXPECT_EQ(backend.wakes, 3);
    // Throwing does not use up the interrupt. Until it is cleared, printing to the screen or
    // printer and reading a key throw again, and the blank cell and empty printer text show that
    // they do so before having any effect.
    EXPECT_TRUE(interruptPending());
    EXPECT_THROW(console.printText("x"), ProgramExit);
    EXPECT_EQ(grid.at(1, 1).ch, ' ');
    EXPECT_THROW(console.printer().text("x"), ProgramExit);
    EXPECT_EQ(printer.text(), "");
    EXPECT_THROW(console.readKey(), ProgramExit);
    // The pending interrupt belongs to the process, not to this console, so leaving it set would
    // break later tests in the same run.
    clearInterrupt();
    EXPECT_NO_THROW(console.printText("x"));
}

} // namespace
} // namespace platform
