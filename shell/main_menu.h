#pragma once
// The menu loop with its dispatch to the eight options.
#include "shell/shell.h"

namespace shell {

// Runs the menu loop for ever: the program ends by throwing platform::ProgramExit (the exit
// option or a fatal error). BackToMainMenu from anywhere below redraws the main screen.
[[noreturn]] void runMainMenu(Shell& shell);

// One pass of the menu loop for a key already read; true when the option ended with a return
// to the main menu (the caller then draws the main screen anew).
bool handleMenuKey(Shell& shell, const platform::Key& key);

} // namespace shell
