#pragma once
// Screen pictures as the user sees them (RGB), compared with golden PNG files.
#include "platform/graphics/graphics.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace horolux::testing {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb; // 0xRRGGBB, row by row
    bool operator==(const Picture&) const = default;
};

Picture pictureOf(const platform::graphics::Framebuffer& fb,
                  const platform::graphics::Palette& palette);
std::optional<Picture> readPng(const std::filesystem::path& file);
// The part of a picture `width` x `height` from (x, y), which lies within it.
Picture cropped(const Picture& picture, int x, int y, int width, int height);
// How many pixels differ (all of them when the sizes differ).
std::size_t differingPixels(const Picture& a, const Picture& b);

} // namespace horolux::testing
