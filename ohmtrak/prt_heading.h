#pragma once
// The heading of every calculation: direction, nominal resistance, scale and the valid input
// range with the resistances at its ends.
#include "ohmtrak/prt_model.h"
#include "shell/shell.h"

namespace ohmtrak {

void showPrtHeading(shell::Shell& shell, const PrtModel& model);

} // namespace ohmtrak
