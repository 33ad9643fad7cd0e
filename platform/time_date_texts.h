#pragma once
// The texts of the TIME and DATE commands: the current values as shown, and the answers the
// user may type.
#include "platform/system_clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct TimeOfDay {
    int hour, minute, second;
};
struct CalendarDate {
    int year, month, day;
};

std::string timeText(const ClockTime& t); // "11:59:35.00"
std::string dateText(const ClockTime& t); // "Tue 12-22-2026"

// "hh:mm" or "hh:mm:ss" (optionally ".hh" hundredths, which are dropped); '.' may stand for
// ':'. Surrounding spaces are ignored. Empty when the text is not a valid time.
std::optional<TimeOfDay> parseTimeAnswer(std::string_view text);
// "mm-dd-yy" or "mm-dd-yyyy" with '-', '/' or '.'; two-digit years 80-99 are 1980-1999, 00-79
// are 2000-2079. Years 1980-2099; the day must exist in that month.
std::optional<CalendarDate> parseDateAnswer(std::string_view text);

} // namespace platform
