#pragma once
// The row of the main screen that tells, while hard copy is on, where the print-out goes.
#include "shell/shell.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace shell {

inline constexpr int printoutRow = 22;

// "Print-out goes to PATH", or "Print-out goes to the command COMMAND" for "|COMMAND", as code
// page 437 text of at most `width` cells. A path too long keeps its end (the file name and as
// much of its folders as fits); a command too long keeps its start, the program; "..." stands
// for what was cut.
std::string printoutDestinationText(std::string_view destination, std::size_t width);

// Names the printer's destination on the row while hard copy is on; blanks the row while it is
// off, or when the printer cannot say where its output goes.
void showPrintoutDestination(Shell& shell);

} // namespace shell
