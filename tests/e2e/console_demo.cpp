// A small program on the terminal console for the end-to-end tests and the console benchmarks:
// a full 80 x 25 screen of known text in known colours, a menu bar that moves with Up and Down,
// the name of the last key, and a line read with readLine and echoed. Esc ends it; "!" ends it
// with an exception, "x" with status 3; "c" switches the cursor off and on.
#include "platform/console.h"
#include "platform/terminal/program.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

using platform::blinking;
using platform::Colour;
using platform::ConsoleServices;
using platform::Foreground;
using platform::Key;
namespace keys = platform::keys;

constexpr int firstItemRow = 10;
constexpr int itemCount = 8;
constexpr int itemColumn = 14;

void printAt(ConsoleServices& c, int row, int column, Foreground fg, Colour bg,
             const std::string& text) {
    c.moveCursor(row, column);
    c.setColour(fg, bg);
    c.printText(text);
}

std::string item(int n) {
    std::string text = std::to_string(n) + " Demo item";
    return text + std::string(26 - text.size(), ' ');
}

// Rows 4 to 21: a double-line box in brown with a divider, shaded margins left and right.
void drawFrame(ConsoleServices& c) {
    const std::string margin(10, '\xb0'), rightMargin(7, '\xb0');
    for (int row = 4; row <= 21; ++row) {
        std::string line =
            std::string(1, '\xba') + std::string(31, ' ') + '\xb3' + std::string(29, ' ') + '\xba';
        if (row == 4)
            line = "\xc9" + std::string(31, '\xcd') + "\xd1" + std::string(29, '\xcd') + "\xbb";
        if (row == 21)
            line = "\xc8" + std::string(31, '\xcd') + "\xcf" + std::string(29, '\xcd') + "\xbc";
        printAt(c, row, 1, Colour::Cyan, Colour::Black, margin);
        printAt(c, row, 11, Colour::Brown, Colour::Black, line);
        printAt(c, row, 74, Colour::Cyan, Colour::Black, rightMargin);
    }
}

void drawScreen(ConsoleServices& c) {
    c.setColour(Colour::LightGrey, Colour::Black);
    c.clearScreen();
    printAt(c, 1, 1, Colour::White, Colour::Blue, " Console demo" + std::string(67, ' '));
    printAt(c, 2, 1, Colour::LightGrey, Colour::Black,
            "Signs: \xe6 \xea \xf8 \x1b \x1a  Box: \xda\xc4\xbf");
    printAt(c, 3, 1, blinking(Colour::Red), Colour::Black, "Blinking");
    printAt(c, 3, 12, Colour::Yellow, Colour::LightBlue, "Bright background");
    drawFrame(c);
    printAt(c, 6, 15, Colour::Yellow, Colour::Red, " Demo menu ");
    for (int n = 1; n <= itemCount; ++n)
        printAt(c, firstItemRow + n - 1, itemColumn, Colour::LightGrey, Colour::Black, item(n));
    printAt(c, 6, 46, Colour::Yellow, Colour::Red, " Last line ");
    printAt(c, 25, 1, Colour::Black, Colour::LightGrey,
            " Up/Down move  Return reads a line  Esc ends" + std::string(36, ' '));
}

void highlight(ConsoleServices& c, int current, bool on) {
    printAt(c, firstItemRow + current - 1, itemColumn, on ? Colour::White : Colour::LightGrey,
            on ? Colour::Red : Colour::Black, item(current));
    c.setColour(Colour::LightGrey, Colour::Black);
    c.moveCursor(firstItemRow + current - 1, itemColumn);
}

std::string keyName(const Key& key) {
    static const std::pair<Key, const char*> cursorNames[] = {
        {keys::Up, "Up"}, {keys::Down, "Down"}, {keys::Left, "Left"}, {keys::Right, "Right"}};
    if (!key.isExtended()) return "char " + std::to_string(key.charCode());
    if (const auto n = key.functionKeyNumber()) return "F" + std::to_string(*n);
    for (const auto& [cursorKey, name] : cursorNames)
        if (cursorKey == key) return name;
    return "ext " + std::to_string(key.scanCode());
}

void showStatus(ConsoleServices& c, const std::string& keyText) {
    printAt(c, 22, 1, Colour::LightGrey, Colour::Black, std::string(80, ' '));
    printAt(c, 22, 1, Colour::LightGreen, Colour::Black, "Key: " + keyText);
}

// Reads a line below the frame (up to 255 characters fit on rows 22 to 25 without scrolling)
// and shows its start and its length in the panel.
void readAndEcho(ConsoleServices& c) {
    for (int row = 22; row <= 25; ++row)
        printAt(c, row, 1, Colour::LightGrey, Colour::Black, std::string(row == 25 ? 79 : 80, ' '));
    c.moveCursor(22, 1);
    const std::string line = c.readLine("Line", true, false);
    drawScreen(c);
    printAt(c, 8, 46, Colour::LightGrey, Colour::Black, line.substr(0, 27));
    printAt(c, 9, 46, Colour::LightGrey, Colour::Black,
            std::to_string(line.size()) + " characters");
}

// Keys for the tests of the ways a program ends and of the cursor.
void handleTestKey(ConsoleServices& c, const Key& key) {
    if (key.isChar('!')) throw std::runtime_error("failure on request");
    if (key.isChar('x')) throw platform::ProgramExit{3, 0};
    if (key.isChar('c')) c.showCursor(!c.cursor().visible);
}

void runDemo(ConsoleServices& c) {
    drawScreen(c);
    int current = 1;
    highlight(c, current, true);
    showStatus(c, "none");
    for (;;) {
        c.moveCursor(firstItemRow + current - 1, itemColumn);
        const Key key = c.waitKey();
        if (key == keys::Esc) return;
        handleTestKey(c, key);
        if (key == keys::Return) {
            readAndEcho(c);
            highlight(c, current, true);
        }
        if (key == keys::Up || key == keys::Down) {
            highlight(c, current, false);
            current = (current + (key == keys::Up ? itemCount - 2 : 0)) % itemCount + 1;
            highlight(c, current, true);
        }
        showStatus(c, keyName(key));
    }
}

} // namespace

int main(int argc, char** argv) {
    const platform::ProgramInfo info{"console_demo", "1.0", "Shows the terminal console at work."};
    return platform::runConsoleProgram(argc, argv, info, runDemo);
}
