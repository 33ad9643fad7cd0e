#pragma once
// The calculator shell's settings for one run: direction, hard copy, scale, highlighted option.
#include "platform/keys.h"

#include <string>

namespace shell {

enum class CalculationDirection { FromTemperature = 0, ToTemperature = 1 };

struct ShellState {
    CalculationDirection direction = CalculationDirection::FromTemperature;
    bool hardCopy = false; // every calculation piece is echoed to the printer
    int scaleIndex = 0;    // 0..3, an index into CalculatorProfile::scales
    int currentOption = 1; // 1..8, the highlighted menu item
    // The last key read by the menu loop; none after a calculation was abandoned with Esc.
    platform::Key lastKey;
    // The last entry line read by a manual calculation or the program's own option.
    std::string lastEntry;
    // A line the main screen shows once, on its free row 22, the first time it is drawn: why
    // the remembered settings were not used.
    std::string notice;
};

} // namespace shell
