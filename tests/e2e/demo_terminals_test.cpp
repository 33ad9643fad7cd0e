// The console demo on other kinds of terminal: 8 colours, no colours, a locale without UTF-8.
#include "tests/e2e/demo_fixture.h"

namespace e2e {
namespace {

using platform::Colour;

// On a terminal of 8 colours the bright colours are the base ones in bold.
TEST_F(DemoTest, EightColourTerminalShowsBrightColoursAsBold) {
    session.start(demoPath(), {}, {{"TERM", "xterm"}});
    ASSERT_TRUE(waitForKeyLine("none")) << session.screenText();
    const CellInfo heading = session.cell(6, 16); // yellow on red
    EXPECT_EQ(heading.fg, Colour::Brown);
    EXPECT_EQ(heading.bg, Colour::Red);
    EXPECT_TRUE(heading.bold);
    const CellInfo item = session.cell(11, 14); // light grey: no bold
    EXPECT_EQ(item.fg, Colour::LightGrey);
    EXPECT_FALSE(item.bold);
    EXPECT_TRUE(session.cell(3, 1).blink);
}

// Without colours a coloured background is shown in reverse video, so the bar stays visible.
TEST_F(DemoTest, TerminalWithoutColoursShowsTheBarInReverse) {
    session.start(demoPath(), {}, {{"TERM", "vt100"}});
    ASSERT_TRUE(waitForKeyLine("none")) << session.screenText();
    EXPECT_TRUE(session.cell(10, 14).reverse);
    EXPECT_FALSE(session.cell(11, 14).reverse);
    session.send(key::down());
    ASSERT_TRUE(waitForKeyLine("Down"));
    EXPECT_FALSE(session.cell(10, 14).reverse);
    EXPECT_TRUE(session.cell(11, 14).reverse);
    EXPECT_EQ(session.textAt(4, 11, 1), "╔");
}

// Where the locale is not UTF-8 the lines come from the terminal's line-drawing set and the
// other signs are ASCII stand-ins: never bytes the terminal would show as garbage.
TEST_F(DemoTest, LocaleWithoutUtf8GetsLineDrawingAndAsciiStandIns) {
    session.start(demoPath(), {}, {{"LANG", "C"}});
    ASSERT_TRUE(waitForKeyLine("none")) << session.screenText();
    EXPECT_EQ(session.textAt(4, 11, 3), "┌──");
    EXPECT_EQ(session.textAt(12, 11, 1), "│");
    EXPECT_EQ(session.textAt(4, 43, 1), "┬");
    EXPECT_EQ(session.textAt(2, 8, 9), "u O ° < >");
    EXPECT_EQ(session.cell(4, 11).fg, Colour::Brown);
}

} // namespace
} // namespace e2e
