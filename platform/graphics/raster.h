#pragma once
// Pixel-level drawing on the indexed framebuffer: lines, ellipses and the flood fill.
#include "platform/graphics/graphics.h"

namespace platform::graphics {

// A line from (x0, y0) to (x1, y1), both ends included, 8-connected.
void drawLine(Framebuffer& fb, int x0, int y0, int x1, int y1, std::uint8_t colour);

// An ellipse outline centred on (cx, cy) with radii rx and ry (whole pixels), 8-connected and
// symmetric about both axes through the centre. A zero radius draws a line or a single pixel.
void drawEllipse(Framebuffer& fb, int cx, int cy, int rx, int ry, std::uint8_t colour);

// Replaces, from (x, y) on, every 4-connected pixel that is not `border` with `fill`.
// Nothing happens when the start lies outside the framebuffer or on the border colour.
void floodFill(Framebuffer& fb, int x, int y, std::uint8_t fill, std::uint8_t border);

} // namespace platform::graphics
