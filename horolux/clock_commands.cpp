/*
 * Binds function keys to commands and runs those that need a text screen. trapCommandKeys goes
 * through the keyCommands table and gives each key a handler that calls the table's function with
 * the clock. Commands that return let the loop go on; those that take over the screen end in
 * restartClockScreen, which throws, so nothing after that call runs.
 */
#include "horolux/clock_commands.h"

#include "horolux/chimes.h"
#include "horolux/reminder.h"
#include "platform/command_shell.h"

namespace horolux {
namespace {

void setAllKeyTraps(Clock& clock, bool on) {
    for (int key = 1; key <= 10; ++key) {
        if (on) {
            clock.graphics.enableKeyTrap(key);
        } else {
            clock.graphics.disableKeyTrap(key);
        }
    }
}

[[noreturn]] void clearMessage(Clock&) {
    restartClockScreen();
}
void switchChimes(Clock& clock) {
    // Moments that pass while the switch is off still count as handled, so switching it on plays
    // no missed chimes.
    clock.state.chimesOn = !clock.state.chimesOn;
}
[[noreturn]] void setTime(Clock& clock) {
    runShellCommandScreen(clock, "TIME");
}
[[noreturn]] void setDate(Clock& clock) {
    runShellCommandScreen(clock, "DATE");
}

} // namespace

const std::array<KeyCommand, 9> keyCommands = {{
    {1, showHelp},
    {2, clearMessage},
    {3, switchChimes},
    {4, playChimeDemo},
    {5, soundReminder},
    {6, setTime},
    {7, setDate},
    {8, setReminder},
    {10, exitClock},
}};

void trapCommandKeys(Clock& clock) {
    for (const auto& command : keyCommands) {
        clock.graphics.enableKeyTrap(command.key);
        // The handler holds the clock by reference, so the clock must outlive the traps.
        clock.graphics.trapKey(command.key, [&clock, run = command.run] { run(clock); });
    }
}

void showHelp(Clock& clock) {
    setAllKeyTraps(clock, false);
    clock.graphics.setScreenMode(2);
    // TYPE says on the screen when the help file cannot be read; the key returns either way.
    static_cast<void>(platform::runCommand(clock.graphics.console(), "type \\horolux.hlp"));
    clock.graphics.console().waitKey();
    // Must come before the restart, which throws and does not switch the traps on again.
    setAllKeyTraps(clock, true);
    restartClockScreen();
}

void runShellCommandScreen(Clock& clock, std::string_view command) {
    clock.graphics.setScreenMode(2);
    auto& console = clock.graphics.console();
    if (platform::runCommand(console, command).result == platform::CommandResult::ClockRefused) {
        // The shell said why the clock was not set; leave it on the screen until read.
        console.printText("Press any key to return to the clock");
        console.waitKey();
    }
    restartClockScreen();
}

} // namespace horolux
