/*
 * Draws character cells of 8 by 8 pixels into the framebuffer, with rows and columns counted from
 * 1. Each cell colour is first reduced to a number the mode has. The cursor goes onto a copy, so
 * the stored picture never has to be repaired when it moves.
 */
#include "platform/graphics/text_surface.h"

#include <algorithm>

namespace platform::graphics {

namespace {
constexpr int cellSize = 8;
constexpr int cursorHeight = 2; // pixel rows at the foot of the cell
} // namespace

std::uint8_t GraphicsTextSurface::modeColour(Colour textColour) const {
    const int c = colourNumber(textColour);
    if (c == 0) return 0;
    if (c <= maxColour_) return static_cast<std::uint8_t>(c);
    // Higher numbers share the top colour instead of wrapping: with a maximum of 3, 7 becomes 3,
    // so it cannot turn into 0.
    return static_cast<std::uint8_t>(maxColour_);
}

void GraphicsTextSurface::put(int row, int column, Cell cell) {
    if (row < 1 || row > rows() || column < 1 || column > columns()) return;
    const Glyph& g = font_.glyph(cell.ch);
    const std::uint8_t fg = modeColour(cell.fg.colour()); // a blinking colour shows steadily
    const std::uint8_t bg = modeColour(dimmed(cell.bg));
    const int left = (column - 1) * cellSize;
    const int top = (row - 1) * cellSize;
    for (int y = 0; y < cellSize; ++y) {
        for (int x = 0; x < cellSize; ++x) {
            // Bit 7 of a glyph row is its leftmost pixel.
            const bool on = (g[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
            fb_.set(left + x, top + y, on ? fg : bg);
        }
    }
}

Framebuffer GraphicsTextSurface::withCursor(int row, int column, Colour textColour) const {
    Framebuffer shown = fb_;
    if (row < 1 || row > rows() || column < 1) return shown;
    // A column past the last one shows the cursor in the last cell.
    const int left = (std::min(column, columns()) - 1) * cellSize;
    const int top = row * cellSize - cursorHeight;
    const std::uint8_t colour = modeColour(textColour);
    for (int y = top; y < top + cursorHeight; ++y) {
        for (int x = left; x < left + cellSize; ++x) shown.set(x, y, colour);
    }
    return shown;
}

void GraphicsTextSurface::scrollUp(Cell blank) {
    const int w = fb_.width();
    const int h = fb_.height();
    // Runs from the top down, so each row is read before the copy overwrites it.
    for (int y = 0; y + cellSize < h; ++y) {
        for (int x = 0; x < w; ++x) fb_.set(x, y, fb_.pixel(x, y + cellSize));
    }
    const std::uint8_t bg = modeColour(dimmed(blank.bg));
    for (int y = h - cellSize; y < h; ++y) {
        for (int x = 0; x < w; ++x) fb_.set(x, y, bg);
    }
}

void GraphicsTextSurface::clear(Cell blank) {
    const std::uint8_t bg = modeColour(dimmed(blank.bg));
    for (int y = 0; y < fb_.height(); ++y) {
        for (int x = 0; x < fb_.width(); ++x) fb_.set(x, y, bg);
    }
}

} // namespace platform::graphics
