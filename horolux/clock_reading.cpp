#include "horolux/clock_reading.h"

namespace horolux {
namespace {

// "AM" or "PM"; at the very hour of 12 and 0 (minute 0) the clock says "noon" or "midnight".
std::string meridiemOf(int hour24, int minute) {
    if (minute == 0 && hour24 == 0) return "midnight";
    if (minute == 0 && hour24 == 12) return "noon";
    return hour24 > 11 ? "PM" : "AM";
}

} // namespace

ClockReading readClock(const platform::ClockTime& time) {
    ClockReading r;
    r.time = time;
    r.seconds = time.second;
    r.minute = time.minute;
    r.minutes = static_cast<float>(time.minute) + static_cast<float>(time.second) / 60.0f;
    r.hours = time.hour % 12;
    r.displayHour = r.hours == 0 ? 12 : r.hours;
    r.meridiem = meridiemOf(time.hour, time.minute);
    r.hour12 = static_cast<float>(r.hours) + r.minutes / 60.0f;
    return r;
}

} // namespace horolux
