/*
 * Scales a stored framebuffer into an SDL window surface and, where it can, repaints just the area
 * a change touches. show compares the new picture with the stored one, keeps a copy and passes the
 * changed box to draw, which fetches the surface, has paint fill it and tells SDL which part to
 * present. paint maps framebuffer pixels to window pixels through screenArea and the cached axis
 * taps. whole_ links these steps: while it is set, paint covers the full surface, and draw clears
 * it only once the window is updated.
 */
#include "platform/graphics/window_picture.h"

#include "platform/graphics/pixel_scale.h"

#include <algorithm>
#include <utility>

namespace platform::graphics {

// Tries the full width first and falls back to the full height: a 1000 x 600 window would need 750
// rows, so the box becomes 800 x 600 at x = 100. A window without area gives an empty box, which
// paint refuses.
Box pictureBox(int windowWidth, int windowHeight) {
    int w = windowWidth;
    int h = w * 3 / 4;
    if (h > windowHeight) {
        h = windowHeight;
        w = h * 4 / 3;
    }
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

Box changedPixels(const Framebuffer& before, const Framebuffer& after) {
    if (before.width() != after.width() || before.height() != after.height()) {
        return {0, 0, after.width(), after.height()};
    }
    int left = after.width(), right = -1, top = after.height(), bottom = -1;
    const std::uint8_t* was = before.pixels().data();
    const std::uint8_t* is = after.pixels().data();
    const int w = after.width();
    for (int y = 0; y < after.height(); ++y) {
        const std::uint8_t *a = was + static_cast<std::ptrdiff_t>(y) * w,
                           *b = is + static_cast<std::ptrdiff_t>(y) * w;
        if (std::equal(a, a + w, b)) continue; // most rows, compared a word at a time
        for (int x = 0; x < w; ++x) {
            if (a[x] == b[x]) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // right is still -1 when no pixel differed.
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

namespace {

// The window pixels [first, last) that cover part of framebuffer pixels [from, to) on an axis.
std::pair<int, int> covering(int from, int to, int boxSize, int fbSize) {
    // Widened by one pixel at each end because the division rounds down: with 320 pixels shown in
    // 200, pixel 10 gives 6 and 6, hence [5, 7).
    if (boxSize < fbSize) { // each window pixel shows the pixel under its middle
        return {std::max(0, from * boxSize / fbSize - 1),
                std::min(boxSize, to * boxSize / fbSize + 1)};
    }
    // Start rounds down and end rounds up, so shared border pixels are included: with 320 pixels
    // shown in 800, pixel 1 covers 2.5 to 5 and gives [2, 5).
    return {from * boxSize / fbSize, (to * boxSize + fbSize - 1) / fbSize};
}

// The window pixels of the scaled framebuffer. Most lie inside one framebuffer pixel, or between
// pixels of one colour, and take its ink at once; only those on the border of two colours mix.
struct Scaled {
    const Framebuffer& fb;
    const Palette& palette;
    const Uint32* ink;
    const SDL_PixelFormat* format;

    // rows: the framebuffer row under the window pixel and the next (the same when it lies in
    // one row).
    Uint32 at(const std::uint8_t* const rows[2], AxisTap x, AxisTap y) const {
        const std::uint8_t here = rows[0][x.first];
        // At full weight the neighbour is the pixel itself, so nothing to its right is read.
        const int right = x.weight == fullWeight ? x.first : x.first + 1;
        if (rows[0][right] == here && rows[1][x.first] == here && rows[1][right] == here) {
            return ink[here & 3u];
        }
        const std::uint32_t rgb = mixedColour(fb, palette, x, y);
        return SDL_MapRGB(format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                          static_cast<Uint8>(rgb));
    }
};

} // namespace

Box screenArea(Box pixels, Box picture, int fbWidth, int fbHeight) {
    const auto [x0, x1] = covering(pixels.x, pixels.x + pixels.width, picture.width, fbWidth);
    const auto [y0, y1] = covering(pixels.y, pixels.y + pixels.height, picture.height, fbHeight);
    return {picture.x + x0, picture.y + y0, x1 - x0, y1 - y0};
}

void WindowPicture::show(SDL_Window* window, const Framebuffer& fb, const Palette& palette) {
    const bool sameShape = any_ && fb.width() == shown_.width() && fb.height() == shown_.height();
    // Must be worked out before shown_ and palette_ are overwritten below. A new palette recolours
    // pixels whose numbers stay equal, so it counts as a full change.
    const Box changed = sameShape && palette == palette_ && !whole_
                            ? changedPixels(shown_, fb)
                            : Box{0, 0, fb.width(), fb.height()};
    if (!sameShape || palette != palette_) whole_ = true;
    shown_ = fb;
    palette_ = palette;
    any_ = true;
    if (!changed.empty() || whole_) draw(window, changed);
}

void WindowPicture::redraw(SDL_Window* window) {
    // Set even before the first picture has come, when nothing is drawn here.
    whole_ = true;
    if (any_) draw(window, {0, 0, shown_.width(), shown_.height()});
}

void WindowPicture::draw(SDL_Window* window, Box pixels) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    // Returning early leaves whole_ as it was, so a pending full repaint is still due at the next
    // show.
    if (!s) return;
    const Box area = paint(s, pixels);
    if (area.empty()) return;
    if (whole_) {
        SDL_UpdateWindowSurface(window);
    } else {
        const SDL_Rect r{area.x, area.y, area.width, area.height};
        SDL_UpdateWindowSurfaceRects(window, &r, 1);
    }
    whole_ = false;
}

void WindowPicture::paintWhole(SDL_Surface* surface, const Framebuffer& fb,
                               const Palette& palette) {
    shown_ = fb;
    palette_ = palette;
    // Makes paint ignore the empty box passed below. It stays set, so the next show repaints its
    // window in full.
    whole_ = true;
    paint(surface, {});
}

Box WindowPicture::paint(SDL_Surface* s, Box pixels) {
    const Box picture = pictureBox(s->w, s->h);
    if (picture.empty()) return {};
    const int fbW = shown_.width(), fbH = shown_.height();
    Uint32 ink[4];
    for (std::size_t i = 0; i < 4; ++i) {
        ink[i] = SDL_MapRGB(s->format, static_cast<Uint8>(palette_[i] >> 16),
                            static_cast<Uint8>(palette_[i] >> 8), static_cast<Uint8>(palette_[i]));
    }
    // The bars lie outside the picture box, so only a full repaint blackens them.
    if (whole_) {
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
        pixels = {0, 0, fbW, fbH};
    }
    const Box area = screenArea(pixels, picture, fbW, fbH);
    // The taps depend on the two sizes alone; the box's position is subtracted at lookup, so a
    // moved box can reuse them.
    if (picture.width != scaledBox_.width || picture.height != scaledBox_.height ||
        fbW != scaledFrom_.width || fbH != scaledFrom_.height) {
        tapsX_ = axisTaps(fbW, picture.width);
        tapsY_ = axisTaps(fbH, picture.height);
        scaledBox_ = picture;
        scaledFrom_ = {0, 0, fbW, fbH};
    }
    const Scaled scaled{shown_, palette_, ink, s->format};
    const std::uint8_t* rows[2] = {nullptr, nullptr};
    auto source = [&](int sx, int sy) {
        return scaled.at(rows, tapsX_[static_cast<std::size_t>(sx - picture.x)],
                         tapsY_[static_cast<std::size_t>(sy - picture.y)]);
    };
    // Must run before source is called for a row, since source reads the row pointers set here.
    auto startRow = [&](int sy) {
        const AxisTap y = tapsY_[static_cast<std::size_t>(sy - picture.y)];
        rows[0] = shown_.pixels().data() + static_cast<std::ptrdiff_t>(y.first) * fbW;
        rows[1] = y.weight == fullWeight ? rows[0] : rows[0] + fbW;
    };
    if (s->format->BytesPerPixel == 4) {
        SDL_LockSurface(s);
        for (int sy = area.y; sy < area.y + area.height; ++sy) {
            startRow(sy);
            // Rows are stepped by pitch, in bytes, because a surface row may be longer than its
            // pixels.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                                  static_cast<std::ptrdiff_t>(sy) * s->pitch);
            for (int sx = area.x; sx < area.x + area.width; ++sx) row[sx] = source(sx, sy);
        }
        SDL_UnlockSurface(s);
    } else { // rare surface formats: slower, one pixel at a time
        for (int sy = area.y; sy < area.y + area.height; ++sy) {
            startRow(sy);
            for (int sx = area.x; sx < area.x + area.width; ++sx) {
                const SDL_Rect one{sx, sy, 1, 1};
                SDL_FillRect(s, &one, source(sx, sy));
            }
        }
    }
    return whole_ ? Box{0, 0, s->w, s->h} : area;
}

} // namespace platform::graphics
