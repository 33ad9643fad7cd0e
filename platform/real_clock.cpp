/*
 * Reads and sets the system clock in local time. Both setters share one path: take the present
 * local time, overwrite either the time or the date fields, turn the result back into seconds
 * since the epoch and pass that to clock_settime. An empty optional means success; otherwise it
 * holds a sentence for the user.
 */
#include "platform/real_clock.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <functional>

namespace platform {

namespace {

std::tm localNow() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

// Sets the clock to the local time that `change` makes of the present one; nothing, or why not.
std::optional<std::string> setLocal(const std::function<void(std::tm&)>& change) {
    std::tm local = localNow();
    change(local);
    // Has mktime work out daylight saving for the new date; the flag copied from the present time
    // would shift a date in the other season by an hour.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) {
        return "The system clock was not set: the time is out of range.";
    }
    const timespec value{seconds, 0};
    if (clock_settime(CLOCK_REALTIME, &value) != 0) return clockRefusal(errno);
    return std::nullopt;
}

} // namespace

std::string clockRefusal(int errorNumber) {
    if (errorNumber == EPERM) {
        return "Not permitted: setting the system clock needs administrator rights.";
    }
    return std::string("The system clock was not set: ") + std::strerror(errorNumber) + ".";
}

ClockTime RealSystemClock::now() const {
    const std::tm t = localNow();
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return ClockTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::optional<std::string> RealSystemClock::setTime(int hour, int minute, int second) {
    return setLocal([&](std::tm& t) {
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
    });
}

std::optional<std::string> RealSystemClock::setDate(int year, int month, int day) {
    return setLocal([&](std::tm& t) {
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
    });
}

} // namespace platform
