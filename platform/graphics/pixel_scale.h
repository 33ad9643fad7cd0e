#pragma once
// Scaling the framebuffer to the window by a factor that is rarely whole (3.6 rows a pixel in
// the 960 x 720 window): a window pixel wholly inside one framebuffer pixel takes its colour;
// one that straddles the border of two mixes them in the parts it covers of each. So every
// framebuffer pixel gets exactly its share of the window, and pixels look even at any size,
// where the nearest pixel alone would give rows of 3 and of 4.
#include "platform/graphics/graphics.h"

#include <cstdint>
#include <vector>

namespace platform::graphics {

inline constexpr int fullWeight = 256;

// One window pixel along one axis: `weight` (of fullWeight) from framebuffer pixel `first`, the
// rest from first + 1.
struct AxisTap {
    int first = 0;
    int weight = fullWeight;
};

// The window pixels of one axis, `windowSize` of them showing `sourceSize` framebuffer pixels.
// A window smaller than the framebuffer takes the pixel under each window pixel's middle.
std::vector<AxisTap> axisTaps(int sourceSize, int windowSize);

// The colour (0xRRGGBB) of a window pixel at taps x and y of the framebuffer in `palette`.
std::uint32_t mixedColour(const Framebuffer& fb, const Palette& palette, AxisTap x, AxisTap y);

} // namespace platform::graphics
