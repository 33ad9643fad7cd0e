#pragma once
// Queues the clock's tunes with the music service, in the background.
#include "horolux/clock.h"

#include <string>
#include <vector>

namespace horolux {

void queueTunes(Clock& clock, const std::vector<std::string>& tunes);
// The chimes and strikes due at this new second (none while the chimes are off).
void chimes(Clock& clock, const ClockReading& reading);
// F4: the hour chime and three strikes, whatever the chime switch says.
void playChimeDemo(Clock& clock);

} // namespace horolux
