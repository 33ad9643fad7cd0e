#pragma once
// The clock program: start-up, the restart point that rebuilds the clock screen, the main loop
// and the function-key commands.
#include "horolux/clock_reading.h"
#include "horolux/clock_state.h"
#include "platform/graphics/graphics.h"

#include <functional>
#include <string_view>

namespace horolux {

// Thrown by the commands that rebuild the clock screen; caught around the clock screen, so
// whatever was in progress (a pass, the reminder dialog) is abandoned.
struct RestartClock {};

struct Clock {
    platform::graphics::GraphicsServices& graphics;
    ClockState state;
    // Told of every tune the clock queues, before it is queued (a log for the curious).
    std::function<void(std::string_view tune)> onTune;
    // How long to wait for an event after a pass that drew a new second; passPauseMs when not
    // set (and always after a pass that found the same second).
    std::function<int()> pauseMs;
};

// Start-up and the clock screen for ever; the program ends through exitClock().
[[noreturn]] void startClock(Clock& clock);

// Start-up: hides the key legend, traps the function keys, loads the tables and tunes.
void setUpClock(Clock& clock);

// Builds the clock screen and runs passes while keepRunning() says so, rebuilding the screen
// after every restarting command. The program never stops; tests do.
void runClockScreens(Clock& clock, const std::function<bool()>& keepRunning);

// Continues at the restart point: abandons what is in progress and rebuilds the clock screen.
[[noreturn]] void restartClockScreen();

// Clears the screen and draws the face and the help line (the restart point's drawing).
void buildClockScreen(Clock& clock);

// One pass of the main loop; true when it found a new second and drew it.
bool clockPass(Clock& clock);

// Sets the text width to 80 and ends the program.
[[noreturn]] void exitClock(Clock& clock);

// How long the loop waits for an event between two passes, unless the clock knows better.
inline constexpr int passPauseMs = 20;

} // namespace horolux
