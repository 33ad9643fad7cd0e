// The console demo as a user sees it: text, colours, blink, keys and the menu bar.
#include "tests/e2e/demo_fixture.h"
#include "tests/support/case_names.h"

namespace e2e {
namespace {

using platform::Colour;

// Rows and columns count from 1, so {25, 80} is the bottom right cell of the screen.
struct CellCase {
    int row, col;
    char32_t ch;
    Colour fg, bg;
    bool blink;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of CellCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << "row " << c.row << " col " << c.col;
}

// Each entry becomes a test of its own, so one wrong cell doesn't hide the others. Brown is the
// dim yellow of the PC palette and differs from the bright Yellow of the headings.
const CellCase knownCells[] = {
    {1, 2, U'C', Colour::White, Colour::Blue, false},  // white on blue title
    {1, 80, U' ', Colour::White, Colour::Blue, false}, // the title bar runs to the last column
    {2, 8, U'µ', Colour::LightGrey, Colour::Black, false},
    {2, 10, U'Ω', Colour::LightGrey, Colour::Black, false},
    {2, 12, U'°', Colour::LightGrey, Colour::Black, false},
    {2, 14, U'←', Colour::LightGrey, Colour::Black, false},
    {2, 16, U'→', Colour::LightGrey, Colour::Black, false},
    {2, 24, U'┌', Colour::LightGrey, Colour::Black, false},
    {3, 1, U'B', Colour::Red, Colour::Black, true},     // red, blinking
    {3, 12, U'B', Colour::Yellow, Colour::Blue, false}, // yellow on light blue, shown as blue
    {4, 11, U'╔', Colour::Brown, Colour::Black, false},
    {4, 43, U'╤', Colour::Brown, Colour::Black, false},
    {4, 73, U'╗', Colour::Brown, Colour::Black, false},
    {12, 11, U'║', Colour::Brown, Colour::Black, false},
    {12, 43, U'│', Colour::Brown, Colour::Black, false},
    {21, 43, U'╧', Colour::Brown, Colour::Black, false},
    {4, 1, U'░', Colour::Cyan, Colour::Black, false},  // cyan margin
    {6, 16, U'D', Colour::Yellow, Colour::Red, false}, // yellow on red heading
    {10, 14, U'1', Colour::White, Colour::Red, false}, // the bar: white on red
    {11, 14, U'2', Colour::LightGrey, Colour::Black, false},
    {25, 80, U' ', Colour::Black, Colour::LightGrey, false}, // row 25 written to its last column
                                                             // without scrolling
};

class DemoCells : public DemoTest, public testing::WithParamInterface<CellCase> {};

// A demo is started afresh for each entry, so a cell is read from the first screen, before any key
// has been sent.
TEST_P(DemoCells, ShowsTheCellInItsColours) {
    startDemo();
    const CellCase& c = GetParam();
    const CellInfo cell = session.cell(c.row, c.col);
    EXPECT_EQ(cell.ch, c.ch);
    EXPECT_EQ(cell.fg, c.fg);
    EXPECT_EQ(cell.bg, c.bg);
    EXPECT_EQ(cell.blink, c.blink);
    EXPECT_FALSE(cell.bold); // a 256-colour terminal gets the bright colours themselves
}

INSTANTIATE_TEST_SUITE_P(Screen, DemoCells, testing::ValuesIn(knownCells),
                         testing_support::ReadableName());

// Row 10, column 14 is the cell where the table above expects the '1' in white on red, so the
// cursor has to stand on the first item.
TEST_F(DemoTest, ScreenIsCompleteAndCursorSitsOnTheBar) {
    startDemo();
    expectScreenIntact();
    EXPECT_EQ(session.cursorRow(), 10);
    EXPECT_EQ(session.cursorCol(), 14);
    EXPECT_TRUE(session.cursorVisible());
}

struct KeyCase {
    const char* name;
    std::string bytes;
    // What the demo is expected to call the key, which need not be the character sent.
    std::string shown;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// Several byte sequences may stand for one key: the Linux console and application cursor mode have
// their own forms of F3 and Up. The micro sign and the Greek mu are different characters, yet both
// have to read as 230, the place of µ in code page 437.
const KeyCase keyCases[] = {
    {"F1", key::f(1), "F1"},
    {"F2", key::f(2), "F2"},
    {"F3", key::f(3), "F3"},
    {"F4", key::f(4), "F4"},
    {"F5", key::f(5), "F5"},
    {"F6", key::f(6), "F6"},
    {"F7", key::f(7), "F7"},
    {"F8", key::f(8), "F8"},
    {"F9", key::f(9), "F9"},
    {"F10", key::f(10), "F10"},
    {"Left", key::left(), "Left"},
    {"Right", key::right(), "Right"},
    {"Up", key::up(), "Up"},
    {"Down", key::down(), "Down"},
    {"micro", key::micro(), "char 230"},
    {"greek mu", "\xce\xbc", "char 230"},
    {"letter", "q", "char 113"},
    {"console F3", "\x1b[[C", "F3"},
    {"application up", "\x1bOA", "Up"},
    {"backspace", key::backspace(), "char 8"},
};

class DemoKeys : public DemoTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(DemoKeys, NamesTheKeyRead) {
    startDemo();
    session.send(GetParam().bytes);
    EXPECT_TRUE(waitForKeyLine(GetParam().shown)) << session.rowText(22);
}

INSTANTIATE_TEST_SUITE_P(Keys, DemoKeys, testing::ValuesIn(keyCases),
                         testing_support::ReadableName());

TEST_F(DemoTest, BarMovesWithUpAndDownAndWrapsAround) {
    startDemo();
    session.send(key::down());
    // The redraw arrives some time after the key is sent, so the old item's colours are read only
    // once the bar is seen on item 2.
    ASSERT_TRUE(session.waitFor([&](const PtySession&) { return highlightedItem() == 2; }));
    EXPECT_EQ(session.cell(10, 14).fg, Colour::LightGrey); // the old item is grey again
    EXPECT_EQ(session.cell(10, 14).bg, Colour::Black);
    // Two steps up in one write: from item 2 to item 1, then round the top to item 8. Item 1 is on
    // row 10, so item 8 is on row 17.
    session.send(key::up() + key::up());
    ASSERT_TRUE(session.waitFor([&](const PtySession&) { return highlightedItem() == 8; }));
    EXPECT_EQ(session.cursorRow(), 17);
    session.send(key::down());
    EXPECT_TRUE(session.waitFor([&](const PtySession&) { return highlightedItem() == 1; }));
}

TEST_F(DemoTest, CursorCanBeSwitchedOffAndOn) {
    startDemo();
    session.send("c");
    // The key line shows that the demo has handled the key, so the cursor can be checked after it.
    ASSERT_TRUE(waitForKeyLine("char 99"));
    EXPECT_FALSE(session.cursorVisible());
    session.send("c");
    // The key line already reads "char 99" from the first press and can't tell when the second is
    // handled, so the wait is on the cursor itself.
    ASSERT_TRUE(session.waitFor([](const PtySession& s) { return s.cursorVisible(); }));
    EXPECT_EQ(session.cursorRow(), 10);
}

// Only the changed cells go out: a move of the bar is a small part of the whole screen.
TEST_F(DemoTest, MovingTheBarSendsOnlyWhatChanged) {
    startDemo();
    // The first screen has to arrive in full before it is counted; a late part of it would be
    // charged to the key.
    session.settle(50);
    const std::size_t wholeScreen = session.bytesReceived();
    session.send(key::down());
    ASSERT_TRUE(waitForKeyLine("Down"));
    session.settle(50);
    // The count runs from the start of the session, hence the subtraction. If the first screen
    // took 5000 bytes, the move may take at most 499.
    EXPECT_LT(session.bytesReceived() - wholeScreen, wholeScreen / 10);
}

TEST_F(DemoTest, EscAloneEndsTheProgram) {
    startDemo();
    session.send(key::esc());
    const ExitResult end = session.waitExit();
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.exitCode, 0);
    // The terminal's modes are compared after the exit, so this covers what the demo restores on
    // its way out.
    EXPECT_EQ(session.ttyModes(), session.initialTtyModes());
}

TEST_F(DemoTest, ReadsALineWithBackspaceAndEchoesIt) {
    startDemo();
    session.send(key::enter());
    ASSERT_TRUE(session.waitForText("Line? ", 22));
    // The backspace removes the x, which leaves 123µV. That is 5 characters but 6 bytes in UTF-8,
    // so the count expected below is one of characters.
    session.send("12x" + key::backspace() + "3" + key::micro() + "V" + key::enter());
    ASSERT_TRUE(session.waitForText("5 characters", 9)) << session.screenText();
    // Six cells are read for five characters: the blank at the end shows that nothing follows the
    // echoed text.
    EXPECT_EQ(session.textAt(8, 46, 6), "123µV ");
    expectScreenIntact();
}

} // namespace
} // namespace e2e
