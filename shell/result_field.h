#pragma once
// The end of every calculation line: the result in its field, the warning when the input lay
// outside the standard's range, and the new line, on screen and, with hard copy, on paper.
#include "shell/shell.h"

#include <string_view>

namespace shell {

// A sensor quantity with its SI prefix and unit.
void finishQuantityResult(Shell& shell, double value, bool outOfRange);
// A field the program wrote itself, as one piece.
void finishFieldResult(Shell& shell, std::string_view text, bool outOfRange);
// A temperature in degrees Celsius, shown in the selected scale.
void finishTemperatureResult(Shell& shell, float celsius, bool outOfRange);

} // namespace shell
