/*
 * Stores pixels row by row and counts changes, so that a reader comparing changeCount can tell
 * whether the picture needs showing again.
 */
#include "platform/graphics/graphics.h"

namespace platform::graphics {

void Framebuffer::reset(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // Counted even when the pixels were already 0, since the size may differ.
    ++changes_;
}

std::uint8_t Framebuffer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Framebuffer::set(int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    auto& p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                      static_cast<std::size_t>(x)];
    // Writing the colour already there leaves the count alone.
    if (p != colour) {
        p = colour;
        ++changes_;
    }
}

} // namespace platform::graphics
