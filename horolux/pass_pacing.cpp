/*
 * Turns the current time into a sleep: 250 ms into a second gives 760 ms, and 4 ms into it gives
 * 16.
 */
#include "horolux/pass_pacing.h"

namespace horolux {

int msUntilNextSecond(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    const auto into = static_cast<int>(
        (duration_cast<milliseconds>(now.time_since_epoch()) % seconds(1)).count());
    if (into < secondTurnoverMs) return 2 * secondTurnoverMs - into;
    return 1000 - into + secondTurnoverMs;
}

} // namespace horolux
