/*
 * Turns an xwd dump held in a string into packed 0xRRGGBB pixels. The header gives the size, row
 * length, byte order and colour masks; each pixel is then read as one 32-bit word and split by
 * those masks. Data shorter than its header or its announced rows, an empty size or another pixel
 * width gives an empty image.
 */
#include "xwd_image.h"

#include <bit>

namespace platform::graphics {

namespace {

std::uint32_t be32(const std::string& d, std::size_t at) {
    auto b = [&](std::size_t i) {
        // Without the unsigned step a byte from 0x80 up could be sign-extended and spoil the
        // higher bytes.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(d[i]));
    };
    return b(at) << 24 | b(at + 1) << 16 | b(at + 2) << 8 | b(at + 3);
}

std::uint32_t swapBytes(std::uint32_t v) {
    return (v >> 24) | (v >> 8 & 0xFF00u) | (v << 8 & 0xFF0000u) | (v << 24);
}

// The 8-bit value of a colour channel given by its mask.
std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask) {
    // An empty mask has 32 trailing zeros, too many to shift by, and would make the divisor zero.
    if (mask == 0) return 0;
    const auto value = (pixel & mask) >> std::countr_zero(mask);
    const auto top = mask >> std::countr_zero(mask);
    // Stretches narrower channels to the full range: in a 5-bit one, 31 becomes 255 and 16 becomes
    // 131.
    return value * 255 / top;
}

} // namespace

RgbImage parseXwd(const std::string& d) {
    if (d.size() < 100) return {};
    // The header is 25 big-endian words; the window name follows it, then the colour map.
    const std::uint32_t headerSize = be32(d, 0), width = be32(d, 16), height = be32(d, 20);
    const std::uint32_t byteOrder = be32(d, 28), bitsPerPixel = be32(d, 44);
    const std::uint32_t bytesPerLine = be32(d, 48);
    const std::uint32_t red = be32(d, 56), green = be32(d, 60), blue = be32(d, 64);
    const std::uint32_t colours = be32(d, 76);
    if (bitsPerPixel != 32 || width == 0 || height == 0) return {};
    const std::size_t start = headerSize + static_cast<std::size_t>(colours) * 12;
    if (d.size() < start + static_cast<std::size_t>(bytesPerLine) * height) return {};
    RgbImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            // Rows are bytesPerLine apart, which may be more than width * 4.
            const std::size_t at = start + static_cast<std::size_t>(y) * bytesPerLine + x * 4;
            std::uint32_t p = be32(d, at);
            if (byteOrder == 0) p = swapBytes(p); // least significant byte first
            image.pixels.push_back(channel(p, red) << 16 | channel(p, green) << 8 |
                                   channel(p, blue));
        }
    }
    return image;
}

} // namespace platform::graphics
