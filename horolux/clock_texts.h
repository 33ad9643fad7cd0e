#pragma once
// The texts of the clock screen: the words on row 1, the digital time and date in the top
// right corner, the help line on row 25.
#include "horolux/clock.h"

namespace horolux {

void sayTime(Clock& clock, const ClockReading& reading);
// Row 1 from column 32: the time text; row 2: day, month and two-digit year.
void writeDigitalTime(Clock& clock, const ClockReading& reading);
void writeHelpLine(Clock& clock);

} // namespace horolux
