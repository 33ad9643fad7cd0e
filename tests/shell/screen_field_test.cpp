// A field rewritten in place: no trace of the longer old text, nothing outside the field
// touched, and the cursor where the next write continues.
#include "shell_fixture.h"

namespace shell::test {
namespace {

TEST(ScreenField, AShorterTextReplacesTheOldOneWholly) {
    ShellHarness h;
    platform::ConsoleServices& console = h.shell.console;
    console.moveCursor(19, 1);
    console.printText(std::string(80, '#'));
    writeField(console, 19, 16, 48, "nicrosil / nisil, and more text than will stay");
    writeField(console, 19, 16, 48, "nicrosil / nisil");
    EXPECT_EQ(h.row(19), std::string(15, '#') + "nicrosil / nisil" + std::string(32, ' ') +
                             std::string(17, '#'));
    EXPECT_EQ(console.cursorRow(), 19);
    EXPECT_EQ(console.cursorColumn(), 32);
}

TEST(ScreenField, BlankingLeavesTheCursorAfterTheField) {
    ShellHarness h;
    platform::ConsoleServices& console = h.shell.console;
    console.moveCursor(24, 1);
    console.printText(std::string(30, 'x'));
    blankField(console, 24, 5, 10);
    EXPECT_EQ(h.text(24, 1, 30), "xxxx" + std::string(10, ' ') + std::string(16, 'x'));
    EXPECT_EQ(console.cursorColumn(), 15);
}

} // namespace
} // namespace shell::test
