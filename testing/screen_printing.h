#pragma once
// How tests print colours and screen cells in their messages: by name ("'z' yellow on blue",
// "blinking white"), not as raw bytes. Found by the test framework through the types' own
// namespace.
#include "platform/colours.h"
#include "platform/text_screen.h"

#include <ostream>

namespace platform {

inline void PrintTo(Colour colour, std::ostream* os) {
    *os << colourName(colour);
}

inline void PrintTo(const Foreground& foreground, std::ostream* os) {
    if (foreground.blinks()) *os << "blinking ";
    *os << colourName(foreground.colour());
}

inline void PrintTo(const Cell& cell, std::ostream* os) {
    *os << "code " << static_cast<int>(cell.ch) << ", ";
    PrintTo(cell.fg, os);
    *os << " on ";
    PrintTo(cell.bg, os);
}

} // namespace platform
