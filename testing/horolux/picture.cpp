/*
 * Turns a framebuffer or a PNG file into the same packed RGB pixels, so that pictures from either
 * source can be cropped and compared value by value.
 */
#include "testing/horolux/picture.h"

#include <png.h>

namespace horolux::testing {

Picture pictureOf(const platform::graphics::Framebuffer& fb,
                  const platform::graphics::Palette& palette) {
    Picture p{fb.width(), fb.height(), {}};
    // The low two bits alone choose the colour, so index 5 takes palette entry 1.
    for (std::uint8_t index : fb.pixels()) p.rgb.push_back(palette.at(index & 3));
    return p;
}

std::optional<Picture> readPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
    // The format must be set before PNG_IMAGE_SIZE, which works out the buffer from it: 320 x 200
    // at three bytes a pixel gives 192000.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return std::nullopt;
    Picture p{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
        p.rgb.push_back(static_cast<std::uint32_t>(bytes[i]) << 16 |
                        static_cast<std::uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2]);
    }
    return p;
}

Picture cropped(const Picture& picture, int x, int y, int width, int height) {
    Picture part{width, height, {}};
    part.rgb.reserve(static_cast<std::size_t>(width * height));
    for (int row = y; row < y + height; ++row) {
        // In a picture 640 wide, row 2 and x = 8 start at index 1288.
        const auto start = picture.rgb.begin() + row * picture.width + x;
        part.rgb.insert(part.rgb.end(), start, start + width);
    }
    return part;
}

std::size_t differingPixels(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height) return a.rgb.size();
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) n += a.rgb[i] != b.rgb[i];
    return n;
}

} // namespace horolux::testing
