#pragma once
// The heading of every calculation: direction, nominal resistance, scale and the valid input
// range with the resistances at its ends, which it also stores for the range test.
#include "ohmtrak/prt_model.h"
#include "shell/shell.h"

namespace ohmtrak {

void showPrtHeading(shell::Shell& shell, PrtModel& model);

} // namespace ohmtrak
