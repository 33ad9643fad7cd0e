#include "horolux/chimes.h"

#include "horolux/chime_schedule.h"

namespace horolux {

void queueTunes(Clock& clock, const std::vector<std::string>& tunes) {
    for (const auto& tune : tunes) {
        if (clock.onTune) clock.onTune(tune);
        clock.graphics.playMusic(tune);
    }
}

void chimes(Clock& clock, const ClockReading& reading) {
    const auto& s = clock.state;
    queueTunes(clock, chimesDue(s.chimeTunes, reading.minute, reading.seconds, reading.displayHour,
                                s.chimesOn));
}

void playChimeDemo(Clock& clock) {
    queueTunes(clock, chimeDemo(clock.state.chimeTunes));
}

} // namespace horolux
