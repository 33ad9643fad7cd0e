#pragma once
// The two calculation lines: one result line per value, in the current direction.
#include "ohmtrak/prt_model.h"
#include "shell/shell.h"

namespace ohmtrak {

// x is a temperature in the selected scale; prints it and the resistance.
void calculateFromTemperature(shell::Shell& shell, const PrtModel& model, double x);
// x is a resistance in ohms; prints it and the temperature.
void calculateFromResistance(shell::Shell& shell, const PrtModel& model, double x);

} // namespace ohmtrak
