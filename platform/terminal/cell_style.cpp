/*
 * Maps a cell's colours to terminal attributes: a bright foreground keeps its own index from 16
 * colours up, and otherwise becomes its dimmed colour with bold.
 */
#include "platform/terminal/cell_style.h"

#include "platform/colours.h"

namespace platform::terminal {

CellStyle cellStyle(const Cell& cell, int colours) {
    const Colour fg = cell.fg.colour();
    CellStyle style;
    style.blink = cell.fg.blinks();
    style.bg = terminalIndex(dimmed(cell.bg));
    style.fg = terminalIndex(colours >= 16 ? fg : dimmed(fg));
    style.bold = isBright(fg) && colours < 16;
    return style;
}

} // namespace platform::terminal
