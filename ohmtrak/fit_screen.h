#pragma once
// The fit screen of option 8: calibration points typed one a line (temperature in degC and
// resistance in ohms), then the fitted set with each point's residual; the fitted R0 and set
// become the thermometer's. A refused fit is named, and the thermometer stays as it was.
#include "ohmtrak/prt_model.h"
#include "shell/shell.h"

namespace ohmtrak {

// Clears the screen; returns after a key once the outcome is shown.
void runFitScreen(shell::Shell& shell, PrtModel& model);

} // namespace ohmtrak
