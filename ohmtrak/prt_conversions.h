#pragma once
// The two conversions of a calculation line with their range checks, as the screen and the
// command line both use them: a temperature within a twentieth of the range beyond either limit
// gives a resistance with a warning, and a resistance within a twentieth of the resistance span
// beyond the resistances at the limits gives a temperature with a warning.
#include "ohmtrak/prt_model.h"
#include "shell/input_range.h"

namespace ohmtrak {

struct ResistanceAnswer {
    shell::RangeCheck check = shell::RangeCheck::Invalid;
    double r = 0; // ohms, unless Invalid
};
ResistanceAnswer resistanceForTemperature(const PrtModel& model, float celsius);

struct PrtTemperatureAnswer {
    shell::RangeCheck check = shell::RangeCheck::Invalid;
    float t = 0; // degrees Celsius, unless Invalid
};
PrtTemperatureAnswer temperatureForResistance(const PrtModel& model, double r);

// dR/dt in ohms per degree Celsius.
double resistanceSlope(const PrtModel& model, double celsius);

} // namespace ohmtrak
