#pragma once
// The function-key commands of the clock screen. Some resume the loop where it was (F3, F4,
// F5); the others end by rebuilding the clock screen.
#include "horolux/clock.h"

#include <array>
#include <string_view>

namespace horolux {

struct KeyCommand {
    int key; // function key 1-10
    void (*run)(Clock& clock);
};

// F1-F8 and F10, in the order they are trapped; F9 has no command.
extern const std::array<KeyCommand, 9> keyCommands;

// Switches trapping of every command key on and attaches its handler.
void trapCommandKeys(Clock& clock);

// F1: types the help file on the 80-column screen, waits for any key, rebuilds the clock.
[[noreturn]] void showHelp(Clock& clock);

// F6 and F7: the shell's TIME or DATE on the 80-column screen, then the clock again.
[[noreturn]] void runShellCommandScreen(Clock& clock, std::string_view command);

} // namespace horolux
