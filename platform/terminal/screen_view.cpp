/*
 * Checks that the terminal is large enough, centres a screen that fits whole, and otherwise picks
 * which row to leave out.
 */
#include "platform/terminal/screen_view.h"

namespace platform::terminal {

namespace {

// How many rows short of the screen a terminal may be and still show it.
constexpr int rowsThatMayBeMissing = 1;

} // namespace

TerminalSize smallestTerminalFor(TerminalSize screen) {
    return {screen.rows > rowsThatMayBeMissing ? screen.rows - rowsThatMayBeMissing : screen.rows,
            screen.cols};
}

std::optional<ScreenView> screenView(TerminalSize screen, TerminalSize terminal, int cursorRow) {
    const TerminalSize smallest = smallestTerminalFor(screen);
    if (terminal.rows < smallest.rows || terminal.cols < smallest.cols) return std::nullopt;
    ScreenView view;
    // The half is rounded down: 83 columns for an 80-column screen give 1 + 3 / 2 = 2, one column
    // free on the left and two on the right.
    view.terminalColumn = 1 + (terminal.cols - screen.cols) / 2;
    if (terminal.rows >= screen.rows) {
        view.rows = screen.rows;
        view.terminalRow = 1 + (terminal.rows - screen.rows) / 2;
        return view;
    }
    view.rows = terminal.rows;
    // For 25 rows on 24, a cursor on row 25 gives 25 - 24 + 1 = 2.
    view.firstRow = cursorRow >= screen.rows ? screen.rows - view.rows + 1 : 1;
    return view;
}

} // namespace platform::terminal
