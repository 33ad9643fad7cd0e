#pragma once
// Sensor quantities with an SI prefix ("  +5.000mV"), temperatures in "+####,.##" with the
// scale text, and the out-of-range warning. Each prints on screen and, with hard copy, paper.
#include "shell/shell.h"

#include <string>

namespace shell {

struct EngineeringValue {
    int prefixIndex = 5; // into the display letters: 0 "f" ... 5 none ... 9 "T", 10 "E"
    float mantissa = 0;  // 1 <= |mantissa| < 1000, or 0
};

EngineeringValue toEngineering(double value);
// The text printEngineeringField prints for value with the shell's profile.
std::string engineeringText(const Shell& shell, double value);
std::string temperatureText(const Shell& shell, float t);

void printEngineeringField(Shell& shell, double value);
void printTemperatureField(Shell& shell, float t); // t already in the selected scale
void printOutOfRangeWarning(Shell& shell);

} // namespace shell
