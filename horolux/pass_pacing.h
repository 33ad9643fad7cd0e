#pragma once
// How long the main loop may sleep between two passes. The time text changes only on the
// whole second of the system clock, so the loop sleeps until just after the next one (keys
// and window events still wake it at once) instead of polling a desk clock's CPU away.
#include <chrono>

namespace horolux {

// Milliseconds from `now` to 1 ms after the next whole second: 2 to 1001.
int msUntilNextSecond(std::chrono::system_clock::time_point now);

} // namespace horolux
