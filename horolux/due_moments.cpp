/*
 * Finds the chimes and the reminder that lie between two seconds by arithmetic, not by stepping
 * through the seconds. calendarSecond turns a clock time into one running count, and secondOfDay
 * turns the reminder text into an offset in the day. momentsDue gives latestMoment each offset
 * with its period, an hour for chimes and a day for the reminder, and sorts the finds by time. No
 * state is kept here: the caller remembers where the last span ended.
 */
#include "horolux/due_moments.h"

#include <algorithm>
#include <chrono>

namespace horolux {
namespace {

constexpr long long secondsPerHour = 3600;
constexpr long long secondsPerDay = 24 * secondsPerHour;

// The % operator keeps the sign of a, so -1 % 3600 is -1; this gives 3599, as times before 1970
// need. The period must be above 0.
long long floorMod(long long a, long long period) {
    const long long r = a % period;
    return r < 0 ? r + period : r;
}

// The latest moment up to `upTo` that lies `offset` seconds into a period, if after `after`.
std::optional<long long> latestMoment(long long after, long long upTo, long long offset,
                                      long long period) {
    // With upTo 7300, offset 900 and period 3600, the difference 6400 leaves 2800, so the moment
    // is 7300 - 2800 = 4500, a quarter past the hour.
    const long long at = upTo - floorMod(upTo - offset, period);
    if (at <= after) return std::nullopt;
    return at;
}

// The number the two digits at `at` make, when they are digits and it is below `limit`.
std::optional<int> twoDigits(std::string_view text, std::size_t at, int limit) {
    // Reads two characters unchecked; the length test in secondOfDay makes sure they exist.
    const char tens = text[at], units = text[at + 1];
    if (tens < '0' || tens > '9' || units < '0' || units > '9') return std::nullopt;
    const int value = (tens - '0') * 10 + (units - '0');
    if (value >= limit) return std::nullopt;
    return value;
}

} // namespace

long long calendarSecond(const platform::ClockTime& t) {
    using namespace std::chrono;
    const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} /
                       std::chrono::day{static_cast<unsigned>(t.day)}};
    return day.time_since_epoch().count() * secondsPerDay + t.hour * secondsPerHour +
           t.minute * 60LL + t.second;
}

std::optional<int> secondOfDay(std::string_view timeText) {
    if (timeText.size() != 8 || timeText[2] != ':' || timeText[5] != ':') return std::nullopt;
    const auto h = twoDigits(timeText, 0, 24), m = twoDigits(timeText, 3, 60),
               s = twoDigits(timeText, 6, 60);
    if (!h || !m || !s) return std::nullopt;
    return *h * 3600 + *m * 60 + *s;
}

int DueMoment::displayHour() const {
    const auto hour = static_cast<int>(floorMod(at, secondsPerDay) / secondsPerHour % 12);
    return hour == 0 ? 12 : hour;
}

std::vector<DueMoment> momentsDue(long long after, long long upTo,
                                  std::optional<int> reminderSecondOfDay) {
    std::vector<DueMoment> due;
    if (reminderSecondOfDay) {
        if (auto at = latestMoment(after, upTo, *reminderSecondOfDay, secondsPerDay)) {
            due.push_back({*at, std::nullopt});
        }
    }
    for (const Chime chime : {Chime::hourChime, Chime::strikes, Chime::quarterChime}) {
        // The quarter chime has three entries: a span from 10:10 to 10:50 finds 10:15, 10:30 and
        // 10:45, and 10:45 is kept.
        std::optional<long long> latest;
        for (const ChimeMoment& m : chimeMoments) {
            if (m.chime != chime) continue;
            const auto at = latestMoment(after, upTo, m.secondOfHour, secondsPerHour);
            if (at && (!latest || *at > *latest)) latest = at;
        }
        if (latest) due.push_back({*latest, chime});
    }
    // Stable: the reminder, put first, stays before a chime of the same moment.
    std::stable_sort(due.begin(), due.end(),
                     [](const DueMoment& a, const DueMoment& b) { return a.at < b.at; });
    return due;
}

} // namespace horolux
