#pragma once
// The face, once per restart, and the hands, once per second. A hand moves by being drawn in
// the face colour at its old angle and in the ink colour at its new one.
#include "horolux/clock.h"

namespace horolux {

void drawClockFace(Clock& clock);
void drawSecondHand(Clock& clock, int seconds);
// Minute and hour hands, each erased only when its angle changed but drawn every second, and
// the hub over them.
void drawMinuteHourHands(Clock& clock, float minutes, float hour12);

} // namespace horolux
