#pragma once
// Times and dates as text: the current values in the layouts the programs show, and the
// answers the user may type to the TIME and DATE commands.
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

enum class TimeLayout {
    Hundredths,     // "9:05:07.00": the hour unpadded, hundredths always .00
    TwoDigitFields, // "09:05:07": 24-hour, every field two digits
};
enum class DateLayout {
    MonthFirst,        // "12-22-2026"
    WeekdayMonthFirst, // "Tue 12-22-2026" ("???" for the weekday of a date that does not exist)
    DayFirstShortYear, // "22-12-26"
};

std::string formatTime(const ClockTime& t, TimeLayout layout);
std::string formatDate(const ClockTime& t, DateLayout layout);

// "hh:mm" or "hh:mm:ss" (optionally ".hh" hundredths, which are dropped); '.' may stand for
// ':'. Surrounding spaces are ignored. Empty when the text is not a valid time.
[[nodiscard]] std::optional<TimeOfDay> parseTimeAnswer(std::string_view text);
// "mm-dd-yy" or "mm-dd-yyyy" with '-', '/' or '.'; two-digit years 80-99 are 1980-1999, 00-79
// are 2000-2079. Years 1980-2099; the day must exist in that month.
[[nodiscard]] std::optional<CalendarDate> parseDateAnswer(std::string_view text);

} // namespace platform
