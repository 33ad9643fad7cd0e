#pragma once
// Everything the clock keeps for the whole run; nothing of it is stored on disk.
#include "horolux/chime_schedule.h"
#include "horolux/time_words.h"

#include <optional>
#include <string>

namespace horolux {

struct ClockState {
    bool chimesOn = true;     // F3 switches the chimes on and off
    std::string reminderTime; // a time text, or anything that never equals one: no reminder
    std::string reminderMessage;
    // The last second whose chimes and reminder were handled (calendarSecond), kept by
    // restarts: a pass handles every second after it, so none is lost to a late pass.
    std::optional<long long> lastSecondHandled;
    int lastSecondAngle = 0; // the angles at which the hands were last drawn; kept by restarts
    int lastMinuteAngle = 0;
    int lastHourAngle = 0;
    WordTables words;
    std::string minuteHandShape;
    std::string hourHandShape;
    ChimeTunes chimeTunes;
};

} // namespace horolux
