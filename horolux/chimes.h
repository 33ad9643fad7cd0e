#pragma once
// Queues the clock's tunes with the music service, in the background; the clock never waits
// for them.
#include "horolux/clock.h"

#include <string>
#include <vector>

namespace horolux {

// Tunes that find the music service's backlog full are dropped: that takes an hour of
// music already waiting.
void queueTunes(Clock& clock, const std::vector<std::string>& tunes);
// The chimes and the reminder that fell due since the last second handled, up to `now`.
void soundDueMoments(Clock& clock, const platform::ClockTime& now);
// F4: the hour chime and three strikes, whatever the chime switch says.
void playChimeDemo(Clock& clock);

} // namespace horolux
