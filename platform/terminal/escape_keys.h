#pragma once
// The keys behind the escape sequences of xterm, the Linux console, tmux/screen and rxvt.
#include "platform/keys.h"

#include <optional>
#include <string_view>

namespace platform::terminal {

// A control sequence ESC [ params final. Modifier parameters (";5") are ignored.
// nullopt: a sequence this program does not use (swallowed by the caller).
std::optional<Key> csiKey(std::string_view params, char final);
// The Linux console's F1-F5: ESC [ [ A..E.
std::optional<Key> linuxConsoleKey(char final);
// ESC O final (application cursor keys, F1-F4, the keypad).
std::optional<Key> ss3Key(char final);

} // namespace platform::terminal
