#include "horolux/clock_reading.h"

#include "platform/console.h"

namespace horolux {
namespace {

// The characters from 1-based position `from`, `count` of them (fewer at the end).
std::string characters(std::string_view text, std::size_t from, std::size_t count) {
    if (from > text.size()) return {};
    return std::string(text.substr(from - 1, count));
}

int valueOf(std::string_view text) {
    return static_cast<int>(platform::textToNumber(text));
}

std::string specialNameOf(std::string_view hourText) {
    if (hourText == "00") return "midnight";
    if (hourText == "12") return "noon";
    return {};
}

} // namespace

ClockReading readClock(std::string_view timeText, std::string_view dateText) {
    ClockReading r;
    r.timeText = timeText;
    r.dateText = dateText;
    r.secondText = characters(timeText, 7, 2);
    r.seconds = valueOf(r.secondText);
    r.minuteText = characters(timeText, 4, 2);
    r.minutes = static_cast<float>(valueOf(r.minuteText)) + static_cast<float>(r.seconds) / 60.0f;
    r.hourText = characters(timeText, 1, 2);
    r.hours = valueOf(r.hourText);
    r.specialName = specialNameOf(r.hourText);
    r.meridiem = r.hours > 11 ? "PM" : "AM";
    if (r.meridiem == "PM") r.hours -= 12;
    r.displayHour = r.hours == 0 ? "12" : platform::numberToText(r.hours);
    if (r.displayHour == "12" && r.minuteText == "00") r.meridiem = r.specialName;
    r.hour12 = static_cast<float>(r.hours) + r.minutes / 60.0f;
    r.dayText = characters(dateText, 4, 2);
    r.monthText = characters(dateText, 1, 2);
    r.yearText = dateText.size() >= 2 ? std::string(dateText.substr(dateText.size() - 2)) : "";
    return r;
}

} // namespace horolux
