#pragma once
// Main-menu option 1: the help pages shown through the command shell, F10 prints the whole.
#include "shell/shell.h"

namespace shell {

constexpr int lastHelpPage = 8;

// Returns true when the viewer ran (and so ends with a return to the main menu).
bool runHelpViewer(Shell& shell, const platform::Key& key);

} // namespace shell
