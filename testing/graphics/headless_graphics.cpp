/*
 * Plays the screen, the keyboard and the wall clock without a display. The last frame is kept, and
 * keys wait in a queue ordered by the time they are due, which waitKey compares with clock_ and
 * sleeps towards. FollowingClock derives its time from a start in seconds plus what a monotonic
 * clock has counted since its origin.
 */
#include "testing/graphics/headless_graphics.h"

#include <chrono>
#include <cmath>

namespace platform::graphics {

void HeadlessGraphics::present(const Framebuffer& fb, const Palette&) {
    shown_ = fb;
    ++presents_;
}

// A timeout of 0 only polls, and a negative one waits for the next key however late. With no key
// queued such a wait could not end, so it throws KeysExhausted.
Key HeadlessGraphics::waitKey(int timeoutMs) {
    const double now = clock_.now();
    if (!keys_.empty() && keys_.begin()->first <= now) {
        Key k = keys_.begin()->second;
        keys_.erase(keys_.begin());
        return k;
    }
    if (timeoutMs == 0) return {};
    if (timeoutMs < 0 && keys_.empty()) throw KeysExhausted{};
    // At 2.0 s with a timeout of 500 the deadline is 2.5: a key due at 2.3 is slept for and
    // returned, one due at 2.7 stays queued and an empty key comes back.
    const double deadline = timeoutMs < 0 ? keys_.begin()->first : now + timeoutMs / 1000.0;
    if (!keys_.empty() && keys_.begin()->first <= deadline) {
        clock_.sleepUntil(keys_.begin()->first);
        return waitKey(0);
    }
    clock_.sleepUntil(deadline);
    return {};
}

void HeadlessGraphics::press(const Key& key) {
    pressAt(clock_.now(), key);
}

void HeadlessGraphics::pressAt(double atSeconds, const Key& key) {
    keys_.emplace(atSeconds, key); // equal keys go after those already there
}

void HeadlessGraphics::type(std::string_view text) {
    for (char c : text) press(Key::character(c));
}

namespace {

using namespace std::chrono;

long long toSeconds(ClockTime t) {
    const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} /
                       std::chrono::day{static_cast<unsigned>(t.day)}};
    return day.time_since_epoch().count() * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}

ClockTime fromSeconds(long long s) {
    // Division truncates towards zero, so negative seconds are shifted to round down: -1 gives day
    // -1 and rest 86399, which is 23:59:59 of the day before.
    const long long days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
    const long long rest = s - days * 86400;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60)};
}

} // namespace

FollowingClock::FollowingClock(MonotonicClock& monotonic, ClockTime start)
    : monotonic_(monotonic), startSeconds_(toSeconds(start)), origin_(monotonic.now()) {}

ClockTime FollowingClock::now() const {
    const double elapsed = std::floor(monotonic_.now() - origin_);
    return fromSeconds(startSeconds_ + static_cast<long long>(elapsed));
}

std::optional<std::string> FollowingClock::setTime(int hour, int minute, int second) {
    ClockTime t = now();
    t.hour = hour, t.minute = minute, t.second = second;
    // The start and the origin must move together, or the seconds already elapsed would be added
    // twice. The date stays as now() gave it.
    startSeconds_ = toSeconds(t);
    origin_ = monotonic_.now();
    return std::nullopt;
}

std::optional<std::string> FollowingClock::setDate(int year, int month, int day) {
    ClockTime t = now();
    t.year = year, t.month = month, t.day = day;
    // Rebased as in setTime, here with the time of day kept.
    startSeconds_ = toSeconds(t);
    origin_ = monotonic_.now();
    return std::nullopt;
}

} // namespace platform::graphics
