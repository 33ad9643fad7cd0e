#include "test_support.h"
#include "testing/headless.h"

#include <gtest/gtest.h>

#include <csignal>

namespace platform {
namespace {

using support::trimmed;

TEST(ReadLine, PromptQuestionMarkAndCursor) {
    struct Case {
        bool questionMark;
        bool newLineAfter;
        const char* row;
        int endRow;
        int endColumn;
    };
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
    const Key bs = keys::character(keys::Backspace);
    const Key del = keys::character(127);
    const Case cases[] = {
        {"backspace",
         {keys::character('1'), keys::character('2'), bs, keys::character('3')},
         "13",
         "? 13"},
        {"delete code", {keys::character('a'), del}, "", "?"},
        {"backspace on empty line keeps the prompt", {bs, bs, keys::character('x')}, "x", "? x"},
        {"extended keys ignored",
         {keys::extended(keys::Up), keys::functionKey(1), keys::character('7'),
          keys::extended(keys::Left)},
         "7",
         "? 7"},
        {"control keys ignored",
         {keys::character(keys::Esc), keys::character('\t'), keys::character('5')},
         "5",
         "? 5"},
        {"code page 437 characters kept",
         {keys::character('\xE6'), keys::character('\xF8')},
         "\xE6\xF8",
         "? \xE6\xF8"},
    };
    for (const Case& c : cases) {
        HeadlessConsole h;
        for (const Key& k : c.keys) h.keys.push(k);
        h.keys.push(keys::character(keys::Return));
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
    h.keys.type(std::string(300, 'x'));
    h.keys.push(keys::character(keys::Backspace));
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
    for (int i = 0; i < 3; ++i) h.keys.push(keys::character(keys::Backspace));
    h.keys.typeLine("XY");
    EXPECT_EQ(h.console.readLine("", false, false), "abcdXY");
    EXPECT_EQ(h.text(2, 75, 6), "abcdXY");
    EXPECT_EQ(trimmed(h, 3), "");
    EXPECT_EQ(h.console.cursorColumn(), 81);
}

TEST(ReadLine, WrapAtTheBottomScrollsAndBackspaceFollows) {
    HeadlessConsole h;
    h.console.moveCursor(25, 78);
    h.keys.type("abcd");
    h.keys.push(keys::character(keys::Backspace));
    h.keys.push(keys::character(keys::Backspace));
    h.keys.typeLine("");
    EXPECT_EQ(h.console.readLine("", false, false), "ab");
    EXPECT_EQ(h.text(24, 78, 3), "ab ");
    EXPECT_EQ(trimmed(h, 25), "");
}

TEST(Keys, ReadKeyNeverBlocksAndWaitKeyPresentsFirst) {
    HeadlessConsole h;
    EXPECT_EQ(h.console.readKey(), "");
    h.keys.push(keys::functionKey(10));
    h.console.moveCursor(5, 6);
    const int before = h.keys.presents();
    EXPECT_EQ(h.console.waitKey(), keys::extended(keys::F10));
    EXPECT_GT(h.keys.presents(), before);
    EXPECT_EQ(h.keys.lastCursor().row, 5);
    EXPECT_EQ(h.keys.lastCursor().column, 6);
    EXPECT_THROW(h.console.waitKey(), KeysExhausted);
}

TEST(Keys, ReadKeyShowsWhatChangedFirst) {
    HeadlessConsole h;
    h.console.present();
    h.console.moveCursor(7, 3);
    h.console.printText("x"); // too soon after the last frame to be sent by itself
    const int before = h.keys.presents();
    EXPECT_EQ(h.console.readKey(), "");
    EXPECT_EQ(h.keys.presents(), before + 1);
    EXPECT_EQ(h.keys.lastCursor().row, 7);
    EXPECT_EQ(h.keys.lastCursor().column, 4);
    h.console.readKey(); // nothing changed: nothing to send
    EXPECT_EQ(h.keys.presents(), before + 1);
}

TEST(Keys, WaitKeyForGivesUpAfterTheTimeout) {
    HeadlessConsole h;
    EXPECT_EQ(h.console.waitKeyFor(5), "");
    h.keys.push(keys::character('q'));
    EXPECT_EQ(h.console.waitKeyFor(5), "q");
}

// Records the time-out of every key wait; gives a key when one is queued.
class RecordingBackend : public ConsoleBackend {
  public:
    void present(const CursorState&) override {}
    Key waitKey(int timeoutMs) override {
        timeouts.push_back(timeoutMs);
        if (queued.empty()) return {};
        Key key = queued;
        queued.clear();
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
    EXPECT_EQ(console.readKey(), "");
    EXPECT_EQ(console.readKey(), "");
    backend.queued = "a";
    EXPECT_EQ(console.readKey(), "a");
    EXPECT_EQ(console.readKey(), ""); // a key came: the next poll only looks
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
    EXPECT_EQ(console.waitKeyFor(1500), "");
    backend.queued = "q";
    EXPECT_EQ(console.waitKeyFor(-3), "q");
    EXPECT_EQ(backend.timeouts, (std::vector<int>{1500, 0}));
}

// A back end that wakes early with no key, as on a signal.
class WakingBackend : public ConsoleBackend {
  public:
    void present(const CursorState&) override {}
    Key waitKey(int) override {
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
        EXPECT_EQ(exit.status, 128 + SIGTERM);
        EXPECT_EQ(exit.signal, SIGTERM);
    }
    EXPECT_EQ(backend.wakes, 3);
    EXPECT_TRUE(interruptPending());
    EXPECT_THROW(console.printText("x"), ProgramExit);
    EXPECT_EQ(grid.at(1, 1).ch, ' ');
    EXPECT_THROW(console.printerText("x"), ProgramExit);
    EXPECT_EQ(printer.text(), "");
    EXPECT_THROW(console.readKey(), ProgramExit);
    clearInterrupt();
    EXPECT_NO_THROW(console.printText("x"));
}

} // namespace
} // namespace platform
