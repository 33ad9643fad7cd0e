#pragma once
// The main screen: drawing it whole, and the two pieces the options rewrite in place (the
// option's description on row 23 and a line of the selected-option panel).
#include "shell/shell.h"

#include <string_view>

namespace shell {

// Clears the screen and draws banner, frame, menu and panel with option 1 highlighted.
void drawMainScreen(Shell& shell);

// Ends the description of an option whose choice is made by letter or by Left and Right.
inline constexpr std::string_view letterOrArrowsHint = " (press letter, \x1b or \x1a)";

// Blanks row 23 and writes text there from column 14, then a new line.
void showOptionDescription(Shell& shell, std::string_view text);

// Blanks row 24, where an option leaves the mark of an entry it refused: it stays on view until
// the next key (the reason beside it, on row 23, gives way to the next description).
void clearEntryRow(Shell& shell);

// Rewrites one line of the selected-option panel: 18 spaces at column 46, then the text.
void redrawStatusLine(Shell& shell, int row, std::string_view text);

} // namespace shell
