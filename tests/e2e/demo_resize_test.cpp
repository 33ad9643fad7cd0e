// The console demo in terminals of other sizes.
#include "tests/e2e/demo_fixture.h"

namespace e2e {
namespace {

using platform::Colour;

bool showsNotice(const PtySession& s) {
    return s.contains("Please make the terminal at least");
}

TEST_F(DemoTest, StartedTooSmallShowsTheNoticeThenTheScreenWhenLargeEnough) {
    startDemo(20, 70);
    ASSERT_TRUE(
        session.waitForText("Please make the terminal at least 80 x 24: it is now 70 x 20", 1))
        << session.screenText();
    session.send(key::down()); // keys at the notice are taken and dropped
    session.settle(100);
    session.resize(25, 80);
    ASSERT_TRUE(waitForKeyLine("none")) << session.screenText();
    expectScreenIntact();
    EXPECT_EQ(highlightedItem(), 1);
    EXPECT_FALSE(showsNotice(session));
}

TEST_F(DemoTest, ShrinkingShowsTheNoticeAndGrowingBackRedrawsEverything) {
    startDemo();
    session.send(key::down());
    ASSERT_TRUE(waitForKeyLine("Down"));
    session.resize(23, 80);
    ASSERT_TRUE(session.waitFor(showsNotice)) << session.screenText();
    EXPECT_TRUE(session.contains("it is now 80 x 23"));
    session.resize(25, 80);
    ASSERT_TRUE(session.waitFor([](const PtySession& s) { return !showsNotice(s); }));
    ASSERT_TRUE(session.waitForText("Console demo", 1));
    expectScreenIntact();
    EXPECT_EQ(highlightedItem(), 2);
    EXPECT_EQ(session.textAt(22, 1, 9), "Key: Down");
    session.send(key::down()); // and it goes on as before
    EXPECT_TRUE(session.waitFor([&](const PtySession&) { return highlightedItem() == 3; }));
}

TEST_F(DemoTest, NoticeFollowsEachSizeWhileTooSmall) {
    startDemo(20, 70);
    ASSERT_TRUE(session.waitForText("it is now 70 x 20", 1)) << session.screenText();
    session.resize(22, 75);
    EXPECT_TRUE(session.waitForText("it is now 75 x 22", 1)) << session.screenText();
    session.resize(25, 79);
    EXPECT_TRUE(session.waitForText("it is now 79 x 25", 1)) << session.screenText();
}

TEST_F(DemoTest, NarrowTerminalWrapsTheNotice) {
    startDemo(10, 30);
    ASSERT_TRUE(session.waitForText("Please make the terminal at", 1)) << session.screenText();
    EXPECT_EQ(session.textAt(2, 1, 30), "least 80 x 24: it is now      ");
    EXPECT_EQ(session.textAt(3, 1, 30), "30 x 10                       ");
}

TEST_F(DemoTest, LargerTerminalShowsTheScreenCentred) {
    startDemo(40, 120);
    screenAt(7, 20); // (40 - 25) / 2 rows above, (120 - 80) / 2 columns to the left
    ASSERT_TRUE(waitForKeyLine("none")) << session.screenText();
    expectScreenIntact();
    // The title bar spans the screen's 80 columns, and only them.
    EXPECT_EQ(cell(1, 1).bg, Colour::Blue);
    EXPECT_EQ(cell(1, 80).bg, Colour::Blue);
    EXPECT_NE(cell(1, 0).bg, Colour::Blue);
    EXPECT_NE(cell(1, 81).bg, Colour::Blue);
    for (int row : {1, 7, 33, 40}) EXPECT_EQ(session.rowText(row), std::string(120, ' ')) << row;
    EXPECT_EQ(session.cursorRow(), 10 + 7); // on the highlighted item
    EXPECT_EQ(session.cursorCol(), 14 + 20);
    session.resize(50, 132);
    screenAt(12, 26);
    ASSERT_TRUE(waitForKeyLine("none")) << session.screenText();
    expectScreenIntact();
}

// In 24 rows the view shows rows 1 to 24 while the writing is above the last row, and rows 2
// to 25 once a typed line reaches it; the cursor stays in view all the time.
TEST_F(DemoTest, TwentyFourRowsFollowTheWritePosition) {
    startDemo(24, 80);
    screenAt(0, 0, 1, 24);
    expectScreenIntact();
    EXPECT_EQ(highlightedItem(), 1);
    EXPECT_EQ(session.cursorRow(), 10);
    session.send(key::enter() + std::string(74 + 80 + 80, 'a') + "bcd"); // "Line? " on row 22
    screenAt(-1, 0, 2, 24); // and row 25, which holds the end of the line
    ASSERT_TRUE(session.waitFor([&](const PtySession&) { return text(25, 1, 4) == "bcd "; }))
        << session.screenText();
    expectScreenIntact();
    EXPECT_EQ(text(22, 1, 8), "Line? aa");
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_EQ(session.cursorRow(), 24);
    EXPECT_EQ(session.cursorCol(), 4);
    session.send(key::enter());
    screenAt(0, 0, 1, 24);
    ASSERT_TRUE(session.waitFor([&](const PtySession&) {
        return text(9, 46, 14) == "237 characters";
    })) << session.screenText();
    expectScreenIntact();
}

// Each size gets its view drawn whole: 25 rows, 24 rows, a larger terminal and back.
TEST_F(DemoTest, ResizingRedrawsTheViewOfEachSize) {
    startDemo();
    session.send(key::down());
    ASSERT_TRUE(waitForKeyLine("Down"));
    struct Size {
        int rows, cols, rowShift, columnShift, lastShown;
    };
    for (const Size size : {Size{24, 80, 0, 0, 24}, Size{31, 90, 3, 5, 25}, Size{24, 81, 0, 0, 24},
                            Size{25, 80, 0, 0, 25}}) {
        session.resize(size.rows, size.cols);
        screenAt(size.rowShift, size.columnShift, 1, size.lastShown);
        ASSERT_TRUE(session.waitFor([&](const PtySession&) { return highlightedItem() == 2; }))
            << size.cols << " x " << size.rows << "\n"
            << session.screenText();
        session.settle(100);
        expectScreenIntact();
        EXPECT_EQ(text(22, 1, 9), "Key: Down");
        EXPECT_EQ(session.cursorRow(), 11 + size.rowShift);
    }
}

} // namespace
} // namespace e2e
