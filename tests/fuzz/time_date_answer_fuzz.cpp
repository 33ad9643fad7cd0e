// The answers typed to TIME and DATE: whatever the text, a time that is accepted is a real time
// of day and a date that is accepted is a real calendar day of 1980-2099.
#include "fuzz_check.h"
#include "platform/time_date_texts.h"

namespace {

bool leapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    if (const auto t = platform::parseTimeAnswer(text)) {
        fuzz::require(t->hour >= 0 && t->hour <= 23, "hours 0..23");
        fuzz::require(t->minute >= 0 && t->minute <= 59, "minutes 0..59");
        fuzz::require(t->second >= 0 && t->second <= 59, "seconds 0..59");
    }
    if (const auto d = platform::parseDateAnswer(text)) {
        fuzz::require(d->year >= 1980 && d->year <= 2099, "years 1980..2099");
        fuzz::require(d->month >= 1 && d->month <= 12, "months 1..12");
        fuzz::require(d->day >= 1 && d->day <= daysInMonth(d->year, d->month), "a real day");
    }
    return 0;
}
