#pragma once
// Where the program's screen lies on the terminal: which of its rows are shown and at which
// terminal row and column its first shown cell sits.
//
// A terminal with room for the whole screen shows it centred (any odd row or column extra is
// left below and to the right). A terminal one row short (80 x 24, or tmux's status line in an
// 80 x 25 window) shows all rows but one, chosen by the write position, which is where the
// cursor is whether shown or hidden and so where the last text went: while it is on the last
// row, rows 2 to 25 are shown (a calculation scrolling at the bottom, the help bar); everywhere
// else rows 1 to 24 (the menu, the dialogs, the prompts). The choice depends on nothing else,
// so the same screen always gives the same view. A smaller terminal shows no view at all.
#include "platform/terminal/resize_watch.h"

#include <optional>

namespace platform::terminal {

struct ScreenView {
    int firstRow = 1;    // the first row of the screen shown
    int rows = 0;        // how many rows of the screen are shown from it
    int terminalRow = 1; // where the first shown row goes on the terminal
    int terminalColumn = 1;
    bool operator==(const ScreenView&) const = default;
};

// The smallest terminal that shows a screen of `screen` size.
TerminalSize smallestTerminalFor(TerminalSize screen);

// The view of a screen of `screen` size on a terminal of `terminal` size with the write
// position on `cursorRow`; none when the terminal is smaller than smallestTerminalFor(screen).
std::optional<ScreenView> screenView(TerminalSize screen, TerminalSize terminal, int cursorRow);

} // namespace platform::terminal
