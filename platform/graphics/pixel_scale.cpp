/*
 * Works out for each axis separately which framebuffer pixels lie under a window pixel, then
 * blends up to four of them into one colour. The taps depend only on the two sizes, not on the
 * picture.
 */
#include "platform/graphics/pixel_scale.h"

namespace platform::graphics {

std::vector<AxisTap> axisTaps(int sourceSize, int windowSize) {
    std::vector<AxisTap> taps(static_cast<std::size_t>(windowSize > 0 ? windowSize : 0));
    if (sourceSize <= 0) return taps;
    // In units of 1/windowSize of a framebuffer pixel, window pixel x covers [a, b).
    const long long n = sourceSize, w = windowSize;
    for (long long x = 0; x < w; ++x) {
        AxisTap& tap = taps[static_cast<std::size_t>(x)];
        if (w < n) {
            tap.first = static_cast<int>((2 * x + 1) * n / (2 * w));
            continue;
        }
        const long long a = x * n, b = a + n, border = (a / w + 1) * w;
        tap.first = static_cast<int>(a / w);
        // With 200 rows in 720, window row 3 covers 600 to 800 and the border is at 720: the
        // weight is (120 * 256 + 100) / 200 = 154, leaving 102 for the next row.
        if (b > border) tap.weight = static_cast<int>(((border - a) * fullWeight + n / 2) / n);
    }
    return taps;
}

namespace {

std::uint32_t channel(std::uint32_t rgb, int shift) {
    return rgb >> shift & 0xFFu;
}

} // namespace

std::uint32_t mixedColour(const Framebuffer& fb, const Palette& palette, AxisTap x, AxisTap y) {
    const int xs[2] = {x.first, x.first + 1}, ys[2] = {y.first, y.first + 1};
    const int wx[2] = {x.weight, fullWeight - x.weight}, wy[2] = {y.weight, fullWeight - y.weight};
    std::uint32_t sum[3] = {0, 0, 0};
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const auto weight = static_cast<std::uint32_t>(wx[i] * wy[j]);
            // At the last column or row first + 1 lies outside the framebuffer; its weight is 0
            // there, so this skip keeps it from being read.
            if (weight == 0) continue;
            const std::uint32_t rgb = palette[fb.pixel(xs[i], ys[j]) & 3u];
            for (int c = 0; c < 3; ++c) sum[c] += channel(rgb, 16 - 8 * c) * weight;
        }
    }
    constexpr std::uint32_t whole = fullWeight * fullWeight;
    std::uint32_t rgb = 0;
    for (std::uint32_t s : sum) rgb = rgb << 8 | (s + whole / 2) / whole;
    return rgb;
}

} // namespace platform::graphics
