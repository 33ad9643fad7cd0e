#pragma once
// Manual and automatic block calculations (main-menu options 3 and 4).
#include "shell/shell.h"

namespace shell {

struct BlockParameters {
    double start = 0;
    double end = 0;
    double step = 0;
};

// Each returns true when it ran (and so ends with a return to the main menu).
bool runManualCalculation(Shell& shell, const platform::Key& key);
bool runBlockCalculation(Shell& shell, const platform::Key& key);

BlockParameters readBlockParameters(Shell& shell);
// Hands every table value to the program's call for the current direction. Ends when the value
// passes the end point, when adding the step no longer changes it, or after the row during
// which Esc was pressed (a row then says so, on the paper too).
void runBlockTable(Shell& shell, const BlockParameters& parameters);

} // namespace shell
