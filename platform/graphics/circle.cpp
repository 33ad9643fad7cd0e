// Lines and the midpoint ellipse: integer arithmetic only, so the outline is exact and the same
// on every machine.
#include "platform/graphics/raster.h"

#include <cstdlib>

namespace platform::graphics {

void drawLine(Framebuffer& fb, int x0, int y0, int x1, int y1, std::uint8_t colour) {
    const long dx = std::labs(static_cast<long>(x1) - x0);
    const long dy = -std::labs(static_cast<long>(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    long err = dx + dy;
    for (;;) {
        fb.set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) return;
        const long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

namespace {

void plotFour(Framebuffer& fb, int cx, int cy, int x, int y, std::uint8_t colour) {
    fb.set(cx + x, cy + y, colour);
    fb.set(cx - x, cy + y, colour);
    fb.set(cx + x, cy - y, colour);
    fb.set(cx - x, cy - y, colour);
}

} // namespace

void drawEllipse(Framebuffer& fb, int cx, int cy, int rx, int ry, std::uint8_t colour) {
    if (rx <= 0 || ry <= 0) {
        drawLine(fb, cx - rx, cy - ry, cx + rx, cy + ry, colour);
        return;
    }
    // Midpoint algorithm in 64-bit integers: region 1 steps x while the slope is gentle,
    // region 2 steps y where it is steep.
    const long long a2 = static_cast<long long>(rx) * rx;
    const long long b2 = static_cast<long long>(ry) * ry;
    long long x = 0;
    long long y = ry;
    long long d1 = 4 * b2 - 4 * a2 * ry + a2; // 4 x the decision value at (1, ry - 1/2)
    while (b2 * x < a2 * y) {
        plotFour(fb, cx, cy, static_cast<int>(x), static_cast<int>(y), colour);
        if (d1 < 0) {
            d1 += 4 * b2 * (2 * x + 3);
        } else {
            d1 += 4 * b2 * (2 * x + 3) - 8 * a2 * (y - 1);
            --y;
        }
        ++x;
    }
    // 4 x the decision value at (x + 1/2, y - 1).
    long long d2 = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    while (y >= 0) {
        plotFour(fb, cx, cy, static_cast<int>(x), static_cast<int>(y), colour);
        if (d2 > 0) {
            d2 += 4 * a2 * (3 - 2 * y);
        } else {
            d2 += 4 * b2 * (2 * x + 2) + 4 * a2 * (3 - 2 * y);
            ++x;
        }
        --y;
    }
}

} // namespace platform::graphics
