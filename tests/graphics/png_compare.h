#pragma once
// Reading a PNG back and comparing it with the framebuffer, pixel for pixel.
#include "platform/graphics/graphics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace platform::graphics {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// An empty image when the file cannot be read.
RgbImage readPng(const std::filesystem::path& file);

// Success when the image shows exactly the framebuffer in the palette's colours.
::testing::AssertionResult sameAsFramebuffer(const RgbImage& image, const Framebuffer& fb,
                                             const Palette& palette);

} // namespace platform::graphics
