/*
 * Decodes a PNG through libpng's simplified API into packed 0xRRGGBB pixels, and checks such an
 * image against a framebuffer seen through its palette. A failed read gives a 0 x 0 image, which
 * the comparison reports as a size mismatch with a non-empty screen, because sizes are tested
 * before pixels are looked up.
 */
#include "png_compare.h"

#include <png.h>

namespace platform::graphics {

RgbImage readPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    // Must come before PNG_IMAGE_SIZE and the finishing read, which both follow this format: three
    // bytes per pixel, whatever the file stores.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    RgbImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        out.pixels.push_back(static_cast<std::uint32_t>(rgb[i]) << 16 |
                             static_cast<std::uint32_t>(rgb[i + 1]) << 8 | rgb[i + 2]);
    }
    return out;
}

::testing::AssertionResult sameAsFramebuffer(const RgbImage& image, const Framebuffer& fb,
                                             const Palette& palette) {
    if (image.width != fb.width() || image.height != fb.height()) {
        return ::testing::AssertionFailure() << "image is " << image.width << " x " << image.height
                                             << ", screen " << fb.width() << " x " << fb.height();
    }
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < fb.height(); ++y) {
        for (int x = 0; x < fb.width(); ++x) {
            if (image.at(x, y) == palette[fb.pixel(x, y) & 3u]) continue;
            // The count is zero only at the first mismatch, so this keeps the leftmost one in the
            // topmost differing row.
            if (differing++ == 0) firstX = x, firstY = y;
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels differ, the first at " << firstX << "," << firstY;
}

} // namespace platform::graphics
