/*
 * Turns clock values into fixed layouts and reads typed times and dates back. Both parsers trim
 * spaces, let numberParts() split the text into small non-negative numbers, and then check count
 * and ranges, giving nothing rather than a partly filled value. The formatters check no ranges:
 * they cut each field to its width with a remainder.
 */
#include "platform/time_date_texts.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace platform {

namespace {

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Splits "12:30.5" into numbers at any of the separators; empty when a part is not 1-4 digits.
std::optional<std::vector<int>> numberParts(std::string_view text, std::string_view separators) {
    std::vector<int> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of(separators, start);
        // At the last part end is npos and the count is huge; substr() cuts it to the end of the
        // text.
        const std::string_view part = text.substr(start, end - start);
        // Four digits keep value at 9999 or less, so it can not overflow. The empty test refuses
        // "12::30" and "12:30:".
        if (part.empty() || part.size() > 4) return std::nullopt;
        int value = 0;
        for (char ch : part) {
            if (ch < '0' || ch > '9') return std::nullopt;
            value = value * 10 + (ch - '0');
        }
        parts.push_back(value);
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The digit count decides, not the value: "85" gives 1985 and "26" gives 2026, but "0085" stays 85
// and is then out of range.
int fullYear(int year, std::size_t digits) {
    if (digits > 2) return year;
    return year >= 80 ? 1900 + year : 2000 + year;
}

const char* weekdayName(const ClockTime& t) {
    static constexpr std::array<const char*, 7> dayNames = {"Sun", "Mon", "Tue", "Wed",
                                                            "Thu", "Fri", "Sat"};
    using namespace std::chrono;
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)},
                              day{static_cast<unsigned>(t.day)}};
    // c_encoding() counts from Sunday as 0, the order of dayNames. ok() is tested first, since
    // 02-30 would otherwise take the weekday of a day in March.
    return date.ok() ? dayNames[weekday{sys_days{date}}.c_encoding()] : "???";
}

} // namespace

std::string formatTime(const ClockTime& t, TimeLayout layout) {
    const char* format = layout == TimeLayout::Hundredths ? "%d:%02d:%02d.00" : "%02d:%02d:%02d";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, t.hour % 100, t.minute % 100, t.second % 100);
    return buffer;
}

std::string formatDate(const ClockTime& t, DateLayout layout) {
    char buffer[48];
    if (layout == DateLayout::DayFirstShortYear) {
        std::snprintf(buffer, sizeof buffer, "%02d-%02d-%02d", t.day % 100, t.month % 100,
                      t.year % 100);
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", t.month % 100, t.day % 100,
                  t.year % 10000);
    if (layout == DateLayout::MonthFirst) return buffer;
    return std::string(weekdayName(t)).append(" ").append(buffer);
}

std::optional<TimeOfDay> parseTimeAnswer(std::string_view text) {
    const auto parts = numberParts(trim(text), ":.");
    if (!parts || parts->size() < 2 || parts->size() > 4) return std::nullopt;
    const int hour = (*parts)[0];
    const int minute = (*parts)[1];
    // A part left out counts as 0: "9:5" gives 9, 5, 0.
    const int second = parts->size() > 2 ? (*parts)[2] : 0;
    const int hundredths = parts->size() > 3 ? (*parts)[3] : 0;
    if (hour > 23 || minute > 59 || second > 59 || hundredths > 99) return std::nullopt;
    return TimeOfDay{hour, minute, second};
}

std::optional<CalendarDate> parseDateAnswer(std::string_view text) {
    text = trim(text);
    const auto parts = numberParts(text, "-/.");
    if (!parts || parts->size() != 3) return std::nullopt;
    // The length of the last part: in "12-22-26" the last separator is at 5, so 8 - 5 - 1 = 2. A
    // trailing space would be counted too, which is why text was trimmed first.
    const std::size_t yearDigits = text.size() - text.find_last_of("-/.") - 1;
    if (yearDigits != 2 && yearDigits != 4) return std::nullopt;
    const int year = fullYear((*parts)[2], yearDigits);
    const int month = (*parts)[0];
    const int day = (*parts)[1];
    // A day past 31 would wrap around inside std::chrono::day, which holds only 0-255.
    if (year < 1980 || year > 2099 || month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year},
                              std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // Refuses days the month lacks, such as 04-31, or 02-29 outside a leap year.
    if (!date.ok()) return std::nullopt;
    return CalendarDate{year, month, day};
}

} // namespace platform
