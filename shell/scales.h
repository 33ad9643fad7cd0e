#pragma once
// The selected temperature scale: conversions and main-menu option 7.
#include "shell/shell.h"

namespace shell {

float celsiusToScale(const Shell& shell, float t);
float scaleToCelsius(const Shell& shell, float x);

// Option 7: letters and Left/Right choose the scale; row 16 of the main screen is redrawn.
void selectScaleByKey(Shell& shell, const platform::Key& key);

} // namespace shell
