#pragma once
// The main screen and the menu loop with its dispatch to the eight options.
#include "shell/shell.h"

#include <string_view>

namespace shell {

// Blanks row 23 and writes text there from column 14, then a new line.
void showOptionDescription(Shell& shell, std::string_view text);

// Rewrites one line of the selected-option panel: 18 spaces at column 46, then the text.
void redrawStatusLine(Shell& shell, int row, std::string_view text);

void drawMainScreen(Shell& shell);

// Runs the menu loop for ever: the program ends by throwing platform::ProgramExit (the exit
// option or a fatal error). BackToMainMenu from anywhere below redraws the main screen.
[[noreturn]] void runMainMenu(Shell& shell);

// One pass of the menu loop for a key already read; true when the option ended with a return
// to the main menu (the caller then draws the main screen anew).
bool handleMenuKey(Shell& shell, const platform::Key& key);

} // namespace shell
