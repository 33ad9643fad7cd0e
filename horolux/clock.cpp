/*
 * Runs the clock as a loop of passes inside a loop of screen builds. setUpClock comes first, as
 * the passes need its words, shapes and tunes; each pass then reads the time, sounds what is due
 * and redraws if the second has changed. Two exceptions steer it: RestartClock leads back to
 * buildClockScreen with the clock's state kept, and ProgramExit passes through to the caller.
 */
#include "horolux/clock.h"

#include "horolux/chimes.h"
#include "horolux/clock_commands.h"
#include "horolux/clock_face.h"
#include "horolux/clock_texts.h"
#include "horolux/face_shapes.h"
#include "horolux/reminder.h"
#include "platform/keys.h"

namespace horolux {

// Not run again on a restart, so a chime switch set with F3 outlives the rebuilding of the screen.
void setUpClock(Clock& clock) {
    clock.graphics.hideKeyLegend();
    trapCommandKeys(clock);
    auto& s = clock.state;
    s.chimesOn = true;
    s.words = loadWordTables();
    s.minuteHandShape = minuteHandShapeText;
    s.hourHandShape = hourHandShapeText;
    s.chimeTunes = loadChimeTunes();
}

void startClock(Clock& clock) {
    setUpClock(clock);
    runClockScreens(clock, [] { return true; });
    throw platform::ProgramExit{0}; // not reached: the screens run until exitClock()
}

void restartClockScreen() {
    throw RestartClock{};
}

void buildClockScreen(Clock& clock) {
    auto& g = clock.graphics;
    g.setScreenMode(1);
    g.setColour(platform::Colour::Black, 0);
    g.console().clearScreen();
    drawClockFace(clock);
    writeHelpLine(clock);
}

void runClockScreens(Clock& clock, const std::function<bool()>& keepRunning) {
    for (;;) {
        try {
            buildClockScreen(clock);
            while (keepRunning()) {
                const bool drew = clockPass(clock);
                clock.graphics.idle(drew && clock.pauseMs ? clock.pauseMs() : passPauseMs);
            }
            return;
        } catch (const RestartClock&) {
            // The restart point: the screen is built afresh.
        }
    }
}

bool clockPass(Clock& clock) {
    auto& g = clock.graphics;
    if (g.console().readKey() == platform::keys::Esc) exitClock(clock);
    const ClockReading reading = readClock(g.clockTime());
    // Comes before the early return below, since it does its own check for a new second.
    soundDueMoments(clock, reading.time);
    if (secondHandAngle(reading.seconds) == clock.state.lastSecondAngle) return false;
    sayTime(clock, reading);
    writeDigitalTime(clock, reading);
    // The second hand goes first: erasing it can cut through the other two, which are then drawn
    // again over the gap.
    drawSecondHand(clock, reading.seconds);
    drawMinuteHourHands(clock, reading.minutes, reading.hour12);
    return true;
}

void exitClock(Clock& clock) {
    clock.graphics.setTextWidth(80);
    throw platform::ProgramExit{0};
}

} // namespace horolux
