#pragma once
// Time left until a moment on the monotonic clock, for poll() time-outs.
#include <algorithm>
#include <chrono>

namespace platform::terminal {

using MonotonicClock = std::chrono::steady_clock;

// Whole milliseconds until `when`, rounded up (so a wait never ends early), 0 once it passed.
inline int msUntil(MonotonicClock::time_point when) {
    const auto left = when - MonotonicClock::now();
    if (left <= MonotonicClock::duration::zero()) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

} // namespace platform::terminal
