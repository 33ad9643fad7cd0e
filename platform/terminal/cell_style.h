#pragma once
// How a cell's PC colours are shown on a terminal.
#include "platform/text_screen.h"

namespace platform::terminal {

struct CellStyle {
    int fg = 7; // terminal colour index (ANSI order: 0 black, 1 red, 2 green, 3 yellow, ...)
    int bg = 0;
    bool bold = false;  // stands in for the bright foregrounds on an 8-colour terminal
    bool blink = false; // a blinking foreground
    bool operator==(const CellStyle&) const = default;
};

// The style of a cell on a terminal of `colours` colours (16 or more: the bright colours are
// indices 8-15; fewer: the eight base colours and bold). A bright background shows dimmed.
CellStyle cellStyle(const Cell& cell, int colours);

} // namespace platform::terminal
