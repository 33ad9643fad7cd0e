#include "platform/terminal/cell_style.h"

#include <array>

namespace platform::terminal {

namespace {

// PC order (black, blue, green, cyan, red, magenta, brown, grey) to ANSI order.
constexpr std::array<int, 8> pcToAnsi{0, 4, 2, 6, 1, 5, 3, 7};

} // namespace

CellStyle cellStyle(const Cell& cell, int colours) {
    const int fg = cell.fg & 15;
    const bool bright = fg >= 8;
    CellStyle style;
    style.blink = (cell.fg & 16) != 0;
    style.bg = pcToAnsi[static_cast<std::size_t>(cell.bg & 7)];
    style.fg = pcToAnsi[static_cast<std::size_t>(fg & 7)];
    if (bright && colours >= 16) style.fg += 8;
    style.bold = bright && colours < 16;
    return style;
}

} // namespace platform::terminal
