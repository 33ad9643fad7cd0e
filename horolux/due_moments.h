#pragma once
// The moments at which something falls due on the clock (a chime, the strikes, the reminder),
// found between the last second the clock handled and the present one, so that nothing is
// lost when a pass comes late: a command screen was open, or the machine was busy or asleep.
#include "horolux/chime_schedule.h"
#include "platform/console.h"

#include <optional>
#include <string_view>
#include <vector>

namespace horolux {

// The seconds of a clock time counted on its own calendar from 1 January 1970 (no time zone:
// the local time as the clock shows it), so that an hour of the count is an hour of the dial.
long long calendarSecond(const platform::ClockTime& t);

// The seconds into the day of a time text "hh:mm:ss"; nothing for any other text (such a
// reminder time never equals the clock's time).
std::optional<int> secondOfDay(std::string_view timeText);

struct DueMoment {
    long long at;               // calendarSecond of the moment
    std::optional<Chime> chime; // nothing: the reminder
    int displayHour() const;    // 1..12: the hour of the moment on the dial
    int minute() const { return static_cast<int>(at / 60 % 60); }
    int second() const { return static_cast<int>(at % 60); }
};

// What fell due after `after` up to and including `upTo`, oldest first; at one moment the
// reminder comes before a chime. Each kind (the hour chime, the strikes, the quarter chime,
// the reminder) is given at most once, at its latest moment: after a long gap (a suspend, a
// clock set hours ahead) the clock catches up with the last of each, instead of playing hours
// of chimes one after another.
std::vector<DueMoment> momentsDue(long long after, long long upTo,
                                  std::optional<int> reminderSecondOfDay);

} // namespace horolux
