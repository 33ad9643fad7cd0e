/*
 * Tests the text screen at two levels: the bare grid of cells, and the console that prints into
 * such a grid. A console test moves the cursor, sets colours or prints, then reads back the
 * cursor, the row text and single cells. Rows and columns count from 1. After a row is filled, the
 * cursor stands one column past the right edge and the wrap waits for the next output; many cases
 * depend on that pending column.
 */
#include "test_support.h"
#include "testing/headless.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using support::trimmed;

// Row 0, row 4 of 3 and column 5 of 4 are dropped without counting as changes, so four puts raise
// the count by one. Reading outside the grid gives a default cell.
TEST(ScreenGrid, PutIgnoresCellsOutsideAndCountsChanges) {
    ScreenGrid grid(3, 4);
    const auto before = grid.changeCount();
    grid.put(0, 1, Cell{'x'});
    grid.put(4, 1, Cell{'x'});
    grid.put(1, 5, Cell{'x'});
    // Row 3, column 4 is the bottom right corner, so this put shows that both upper bounds are
    // inclusive.
    grid.put(3, 4, Cell{'z', Colour::Yellow, Colour::Blue});
    EXPECT_EQ(grid.changeCount(), before + 1);
    EXPECT_EQ(grid.rowText(3), "   z");
    EXPECT_EQ(grid.at(3, 4), (Cell{'z', Colour::Yellow, Colour::Blue}));
    EXPECT_EQ(grid.at(9, 9), Cell{});
}

TEST(ScreenGrid, ScrollMovesRowsUpAndBlanksTheLast) {
    ScreenGrid grid(3, 2);
    // Marks the rows '1', '2' and '3' in column 1. After the scroll '2' and '3' stand in rows 1
    // and 2, and '1' is gone.
    for (int r = 1; r <= 3; ++r) grid.put(r, 1, Cell{static_cast<unsigned char>('0' + r)});
    grid.scrollUp(Cell{'.', Colour::LightGrey, Colour::Red});
    EXPECT_EQ(grid.rowText(1), "2 ");
    EXPECT_EQ(grid.rowText(2), "3 ");
    EXPECT_EQ(grid.rowText(3), "..");
    EXPECT_EQ(grid.at(3, 2).bg, Colour::Red);
}

// One print on an otherwise blank grid. The rows are compared without trailing blanks, but leading
// ones count. An endColumn of 11 on the 10-column grid is the pending column.
struct PrintCase {
    const char* name;
    int startColumn;
    std::string text;
    int endRow;
    int endColumn;
    std::string row1;
    std::string row2;
};

// On a 10-column grid starting at row 1.
TEST(ConsoleScreen, PrintTextPlacesAndWraps) {
    // Text too long for the rest of the row moves down whole if a full row can hold it: "abcd" at
    // column 9 has two cells left, so it starts row 2 and ends at column 5. Longer text is split
    // at the edge instead: 12 characters from column 5 put six in row 1 and six in row 2, leaving
    // the cursor at column 7.
    const PrintCase cases[] = {
        {"fits", 3, "abc", 1, 6, "  abc", ""},
        {"exactly to the end", 8, "abc", 1, 11, "       abc", ""},
        {"moves whole text to next row", 9, "abcd", 2, 5, "", "abcd"},
        {"a full row from column 2", 2, "0123456789", 2, 11, "", "0123456789"},
        {"longer than a row wraps in place", 5, "0123456789ab", 2, 7, "    012345", "6789ab"},
        {"empty prints nothing", 4, "", 1, 4, "", ""},
    };
    for (const PrintCase& c : cases) {
        HeadlessConsole h(".", 5, 10);
        h.console.moveCursor(1, c.startColumn);
        h.console.printText(c.text);
        EXPECT_EQ(h.console.cursorRow(), c.endRow) << c.name;
        EXPECT_EQ(h.console.cursorColumn(), c.endColumn) << c.name;
        EXPECT_EQ(trimmed(h, 1), c.row1) << c.name;
        EXPECT_EQ(trimmed(h, 2), c.row2) << c.name;
    }
}

// Filling the bottom right cell must not scroll by itself, or a full-width last line would push
// the top row off. It is run at both widths because the pending column depends on the width: 81 or
// 41.
TEST(ConsoleScreen, LastColumnOfLastRowDoesNotScroll) {
    for (int columns : {80, 40}) {
        HeadlessConsole h(".", 25, columns);
        h.console.moveCursor(1, 1);
        h.console.printText("top");
        h.console.moveCursor(25, 1);
        h.console.printText(std::string(static_cast<std::size_t>(columns), '#'));
        EXPECT_EQ(trimmed(h, 1), "top") << columns;
        EXPECT_EQ(h.row(25), std::string(static_cast<std::size_t>(columns), '#')) << columns;
        EXPECT_EQ(h.console.cursorRow(), 25);
        EXPECT_EQ(h.console.cursorColumn(), columns + 1);
        // The next character scrolls and goes to column 1 of the new bottom row.
        h.console.printText("x");
        EXPECT_EQ(trimmed(h, 25), "x") << columns;
        EXPECT_EQ(h.row(24), std::string(static_cast<std::size_t>(columns), '#')) << columns;
        EXPECT_EQ(trimmed(h, 1), "") << columns;
        EXPECT_EQ(h.console.cursorColumn(), 2);
    }
}

// A scroll moves old cells up with their colours, and the new bottom row takes the background set
// at that moment. Column 40 lies beyond the printed words, so it shows the colour of untouched
// blanks.
TEST(ConsoleScreen, NewLineBelowLastRowScrollsWithCurrentBackground) {
    HeadlessConsole h(".", 25, 80);
    h.console.printText("first");
    h.console.moveCursor(25, 1);
    h.console.printText("last");
    h.console.setColour(Colour::Yellow, Colour::Blue);
    h.console.newLine();
    EXPECT_EQ(trimmed(h, 24), "last");
    EXPECT_EQ(trimmed(h, 25), "");
    EXPECT_NE(trimmed(h, 1), "first");
    EXPECT_EQ(h.grid.at(25, 40).bg, Colour::Blue);
    EXPECT_EQ(h.grid.at(24, 40).bg, Colour::Black);
    EXPECT_EQ(h.console.cursorRow(), 25);
    EXPECT_EQ(h.console.cursorColumn(), 1);
}

// Ten characters from column 71 end at the pending column 81. The new line has to use up that
// pending wrap: counting both would put "next" in row 5.
TEST(ConsoleScreen, NewLineFromThePendingColumnGoesToTheNextRowOnce) {
    HeadlessConsole h(".", 25, 80);
    h.console.moveCursor(3, 71);
    h.console.printText("0123456789");
    h.console.newLine();
    h.console.printText("next");
    EXPECT_EQ(trimmed(h, 4), "next");
}

// A tab to the cursor's own column or one to its right stays in the row; a tab to the left goes to
// that column in the next row. The pending column 81 counts as right of 50, so that case ends in
// row 6.
TEST(ConsoleScreen, TabTo) {
    struct Case {
        int fromColumn;
        int tab;
        int endRow;
        int endColumn;
    };
    const Case cases[] = {
        {1, 20, 5, 20}, {20, 20, 5, 20}, {30, 20, 6, 20}, {81, 50, 6, 50}, {10, 1, 6, 1},
    };
    for (const Case& c : cases) {
        HeadlessConsole h(".", 25, 80);
        h.console.moveCursor(5, 1);
        // Reaches the start column by printing, so that 80 characters leave the true pending state
        // at column 81.
        h.console.printText(std::string(static_cast<std::size_t>(c.fromColumn - 1), 'x'));
        ASSERT_EQ(h.console.cursorColumn(), c.fromColumn);
        h.console.setColour(Colour::Green, Colour::Cyan);
        h.console.tabTo(c.tab);
        h.console.printText("*");
        EXPECT_EQ(h.console.cursorRow(), c.endRow) << c.fromColumn << "->" << c.tab;
        EXPECT_EQ(h.grid.at(c.endRow, c.endColumn).ch, '*') << c.fromColumn << "->" << c.tab;
        // Holds just for the tab from 1 to 20, where column 19 must be padding. In the other cases
        // no padding in the same row was needed to get there from the left.
        if (c.endColumn > 1 && c.endColumn > c.fromColumn) {
            // the padding is written in the current colours
            EXPECT_EQ(h.grid.at(c.endRow, c.endColumn - 1),
                      (Cell{' ', Colour::Green, Colour::Cyan}));
        }
    }
}

// Thirty characters leave the cursor at column 31, right of the tab, so the move to the next row
// has to scroll at row 25. Nine blanks then stand before the "y".
TEST(ConsoleScreen, TabToAtTheBottomRowScrolls) {
    HeadlessConsole h(".", 25, 80);
    h.console.moveCursor(25, 1);
    h.console.printText(std::string(30, 'x'));
    h.console.tabTo(10);
    h.console.printText("y");
    EXPECT_EQ(trimmed(h, 24), std::string(30, 'x'));
    EXPECT_EQ(trimmed(h, 25), "         y");
}

TEST(ConsoleScreen, CellsTakeTheCurrentColours) {
    HeadlessConsole h;
    h.console.setColour(Colour::Yellow, Colour::Blue);
    h.console.printText("a");
    h.console.setColour(std::nullopt, Colour::Red); // keeps yellow
    h.console.printText("b");
    h.console.setColour(blinking(Colour::White), std::nullopt); // keeps red
    h.console.printText("c");
    // Later colour changes leave cells already printed as they were.
    EXPECT_EQ(h.grid.at(1, 1), (Cell{'a', Colour::Yellow, Colour::Blue}));
    EXPECT_EQ(h.grid.at(1, 2), (Cell{'b', Colour::Yellow, Colour::Red}));
    EXPECT_EQ(h.grid.at(1, 3), (Cell{'c', blinking(Colour::White), Colour::Red}));
}

TEST(ConsoleScreen, ClearScreenFillsInCurrentColoursAndHomes) {
    HeadlessConsole h;
    h.console.moveCursor(10, 10);
    h.console.printText("junk");
    h.console.setColour(Colour::White, Colour::Blue);
    h.console.clearScreen();
    EXPECT_EQ(h.console.cursorRow(), 1);
    EXPECT_EQ(h.console.cursorColumn(), 1);
    // This cell held the "u" of "junk"; the corner checked next was never written. Together they
    // show that the clear covers old text and untouched cells alike.
    EXPECT_EQ(h.grid.at(10, 11), (Cell{' ', Colour::White, Colour::Blue}));
    EXPECT_EQ(h.grid.at(25, 80), (Cell{' ', Colour::White, Colour::Blue}));
}

TEST(ConsoleScreen, MoveCursorKeepsAnOmittedCoordinate) {
    HeadlessConsole h;
    h.console.moveCursor(7, 30);
    h.console.moveCursor(std::nullopt, 12);
    EXPECT_EQ(h.console.cursorRow(), 7);
    EXPECT_EQ(h.console.cursorColumn(), 12);
    h.console.moveCursor(20, std::nullopt);
    EXPECT_EQ(h.console.cursorRow(), 20);
    EXPECT_EQ(h.console.cursorColumn(), 12);
}

// Codes such as 8, 10 and 13 are stored as cells and do not move the cursor as control characters
// would. Code n lands in column n + 1, and the 80 codes fill the row without leaving it.
TEST(ConsoleScreen, AllCodesAreShownAsGlyphs) {
    HeadlessConsole h;
    std::string text;
    for (int code = 0; code < 80; ++code) text.push_back(static_cast<char>(code));
    h.console.printText(text);
    for (int code = 0; code < 80; ++code) {
        EXPECT_EQ(h.grid.at(1, code + 1).ch, code) << code;
    }
    EXPECT_EQ(h.console.cursorRow(), 1);
}

TEST(ConsoleScreen, PrintNumberAddsASpace) {
    HeadlessConsole h;
    h.console.printNumber(-2.5);
    h.console.printNumber(25);
    // A number that is not negative gets a blank in place of the sign, and each number is followed
    // by one blank: five cells for -2.5 and four for 25.
    EXPECT_EQ(h.text(1, 1, 9), "-2.5  25 ");
    EXPECT_EQ(h.console.cursorColumn(), 10);
}

TEST(ConsoleScreen, ShowCursorReachesTheBackEnd) {
    HeadlessConsole h;
    h.console.moveCursor(4, 9);
    h.console.showCursor(false);
    // The back end's view is read after present(). The position is handed over even while the
    // cursor is hidden.
    h.console.present();
    EXPECT_FALSE(h.keys.lastCursor().visible);
    EXPECT_EQ(h.keys.lastCursor().row, 4);
    EXPECT_EQ(h.keys.lastCursor().column, 9);
}

} // namespace
} // namespace platform
