/*
 * Works out what fell due since the last pass and hands its tunes to the music queue.
 * soundDueMoments compares the present second with the one kept in the clock's state, asks
 * momentsDue for what lies between, then queues a chime or sounds the reminder for each. The demo
 * goes straight to the queue and leaves that state alone.
 */
#include "horolux/chimes.h"

#include "horolux/chime_schedule.h"
#include "horolux/due_moments.h"
#include "horolux/reminder.h"

namespace horolux {

void queueTunes(Clock& clock, const std::vector<std::string>& tunes) {
    for (const auto& tune : tunes) {
        if (clock.graphics.queueMusic(tune) && clock.onTune) clock.onTune(tune);
    }
}

void soundDueMoments(Clock& clock, const platform::ClockTime& now) {
    auto& s = clock.state;
    const long long second = calendarSecond(now);
    if (s.lastSecondHandled == second) return;
    // At start, and after the clock was set back, only the present second is due.
    const bool onwards = s.lastSecondHandled && *s.lastSecondHandled < second;
    const long long after = onwards ? *s.lastSecondHandled : second - 1;
    // Stored before anything sounds, so that a restart thrown from the loop does not make the next
    // pass repeat these moments.
    s.lastSecondHandled = second;
    for (const DueMoment& due : momentsDue(after, second, secondOfDay(s.reminderTime))) {
        if (due.chime) {
            queueTunes(clock, chimesDue(s.chimeTunes, due.minute(), due.second(), due.displayHour(),
                                        s.chimesOn));
        } else {
            soundReminder(clock);
        }
    }
}

void playChimeDemo(Clock& clock) {
    queueTunes(clock, chimeDemo(clock.state.chimeTunes));
}

} // namespace horolux
