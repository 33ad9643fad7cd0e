#pragma once
// Whether the terminal type named by TERM can show a full screen at all.
#include <optional>
#include <string>

namespace platform::terminal {

// Why the terminal on fd can not show the screen (an unknown or unset TERM, a type that can not
// move the cursor such as TERM=dumb or a printing terminal), or nothing when it can. Only the
// terminal database is read: nothing is sent to the terminal and its modes are left alone.
std::optional<std::string> terminalRefusal(int fd);

} // namespace platform::terminal
