#include "platform/terminal/cell_style.h"

#include "platform/colours.h"

namespace platform::terminal {

CellStyle cellStyle(const Cell& cell, int colours) {
    const Foreground fg = foregroundOf(cell.fg);
    const bool bright = isBright(fg.colour());
    CellStyle style;
    style.blink = fg.blinks();
    style.bg = terminalIndex(dimmed(colourOf(cell.bg)));
    style.fg = terminalIndex(colours >= 16 ? fg.colour() : dimmed(fg.colour()));
    style.bold = bright && colours < 16;
    return style;
}

} // namespace platform::terminal
