#pragma once
// One reading of the clock: the fields every pass of the main loop derives from the time of
// day as the system clock gives it.
#include "platform/system_clock.h"

#include <string>

namespace horolux {

struct ClockReading {
    platform::ClockTime time;
    int seconds = 0;      // 0..59
    int minute = 0;       // 0..59: the whole minutes
    float minutes = 0;    // minutes with the seconds as a fraction, 0 <= m < 60
    int hours = 0;        // 0..11: the hour on the 12-hour clock
    int displayHour = 0;  // 1..12: the hour as the dial names it (12 for hour 0)
    std::string meridiem; // "AM", "PM", "noon" or "midnight"
    float hour12 = 0;     // hours with the minutes as a fraction, 0 <= h < 12
};

ClockReading readClock(const platform::ClockTime& time);

} // namespace horolux
