#pragma once
// One reading of the clock: the fields every pass of the main loop derives from the time and
// date texts ("hh:mm:ss", 24-hour; "mm-dd-yyyy").
#include <string>
#include <string_view>

namespace horolux {

struct ClockReading {
    std::string timeText;
    std::string dateText;
    std::string secondText;
    int seconds = 0; // 0..59
    std::string minuteText;
    float minutes = 0; // minutes with the seconds as a fraction, 0 <= m < 60
    std::string hourText;
    int hours = 0;           // 0..11: the hour on the 12-hour clock
    std::string specialName; // "midnight" or "noon" in those hours, else empty
    std::string meridiem;    // "AM", "PM", "noon" or "midnight"
    std::string displayHour; // "12", or " 1" to " 11" (a blank before the digits)
    float hour12 = 0;        // hours with the minutes as a fraction, 0 <= h < 12
    std::string dayText;
    std::string monthText;
    std::string yearText; // the last two digits of the year
};

ClockReading readClock(std::string_view timeText, std::string_view dateText);

} // namespace horolux
