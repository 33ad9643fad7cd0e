#pragma once
// The notice shown while the terminal is smaller than the program's screen.
#include "platform/terminal/resize_watch.h"

#include <string>
#include <vector>

namespace platform::terminal {

// "Please make the terminal at least 80 x 25: it is now W x H", wrapped at word boundaries to
// the terminal's width.
std::vector<std::string> sizeNotice(TerminalSize needed, TerminalSize now);

} // namespace platform::terminal
