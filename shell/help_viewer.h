#pragma once
// Main-menu option 1: the help pages shown through the command shell, F10 prints the whole.
#include "shell/shell.h"

namespace shell {

constexpr int lastHelpPage = 8;

void runHelpViewer(Shell& shell, const platform::Key& key);

} // namespace shell
