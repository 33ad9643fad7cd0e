#pragma once
// How long the main loop may sleep after a pass that drew a new second. The time text changes
// only on the whole second of the system clock, so the loop sleeps until a little after the
// next one (keys and window events still wake it at once) instead of polling a desk clock's
// CPU away. The time text may come from a coarser clock that turns over a few milliseconds
// late; a pass that still finds the old second polls again shortly (passPauseMs).
#include <chrono>

namespace horolux {

// Milliseconds of delay after the whole second, to be sure the time text has turned over.
inline constexpr int secondTurnoverMs = 10;

// Milliseconds from `now` to secondTurnoverMs after the next whole second; within the first
// secondTurnoverMs of a second, when the time text may not have turned yet, to twice that
// into this second.
int msUntilNextSecond(std::chrono::system_clock::time_point now);

} // namespace horolux
