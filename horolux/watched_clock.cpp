/*
 * Forwards each setting to the real clock and turns a non-empty answer into a flag that stays up,
 * through later successes too, until takeRefusal reads and clears it.
 */
#include "horolux/watched_clock.h"

#include <utility>

namespace horolux {

std::string WatchedSystemClock::setTime(int hour, int minute, int second) {
    return noted(inner_.setTime(hour, minute, second));
}

std::string WatchedSystemClock::setDate(int year, int month, int day) {
    return noted(inner_.setDate(year, month, day));
}

std::string WatchedSystemClock::noted(std::string why) {
    if (!why.empty()) refused_ = true;
    return why;
}

bool WatchedSystemClock::takeRefusal() {
    return std::exchange(refused_, false);
}

} // namespace horolux
