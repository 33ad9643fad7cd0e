// The console demo in terminals of other sizes.
#include "tests/e2e/demo_fixture.h"

namespace e2e {
namespace {

bool showsNotice(const PtySession& s) {
    return s.contains("Please make the terminal at least");
}

TEST_F(DemoTest, StartedTooSmallShowsTheNoticeThenTheScreenWhenLargeEnough) {
    startDemo(20, 70);
    ASSERT_TRUE(
        session.waitForText("Please make the terminal at least 80 x 25: it is now 70 x 20", 1))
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
    session.resize(24, 80);
    ASSERT_TRUE(session.waitFor(showsNotice)) << session.screenText();
    EXPECT_TRUE(session.contains("it is now 80 x 24"));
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
    EXPECT_EQ(session.textAt(2, 1, 30), "least 80 x 25: it is now      ");
    EXPECT_EQ(session.textAt(3, 1, 30), "30 x 10                       ");
}

TEST_F(DemoTest, LargerTerminalShowsTheScreenAtTheTopLeft) {
    startDemo(40, 120);
    expectScreenIntact();
    EXPECT_EQ(session.cell(1, 80).bg, 4); // the title bar ends at column 80
    EXPECT_NE(session.cell(1, 81).bg, 4);
    EXPECT_EQ(session.rowText(26), std::string(120, ' '));
    session.resize(50, 132);
    ASSERT_TRUE(session.waitForText("Console demo", 1));
    expectScreenIntact();
}

} // namespace
} // namespace e2e
