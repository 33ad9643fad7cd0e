#include "platform/graphics/window_picture.h"

#include <algorithm>

namespace platform::graphics {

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
    int left = after.width(), right = -1, top = after.height(), bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

namespace {
// The first window pixel (from the box edge) whose source pixel is at least `p`.
int firstShowing(int p, int boxSize, int fbSize) {
    return (p * boxSize + fbSize - 1) / fbSize;
}
} // namespace

Box screenArea(Box pixels, Box picture, int fbWidth, int fbHeight) {
    const int x0 = firstShowing(pixels.x, picture.width, fbWidth);
    const int x1 = firstShowing(pixels.x + pixels.width, picture.width, fbWidth);
    const int y0 = firstShowing(pixels.y, picture.height, fbHeight);
    const int y1 = firstShowing(pixels.y + pixels.height, picture.height, fbHeight);
    return {picture.x + x0, picture.y + y0, x1 - x0, y1 - y0};
}

void WindowPicture::show(SDL_Window* window, const Framebuffer& fb, const Palette& palette) {
    const bool sameShape = any_ && fb.width() == shown_.width() && fb.height() == shown_.height();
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
    whole_ = true;
    if (any_) draw(window, {0, 0, shown_.width(), shown_.height()});
}

void WindowPicture::draw(SDL_Window* window, Box pixels) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s) return;
    const Box picture = pictureBox(s->w, s->h);
    if (picture.empty()) return;
    const int fbW = shown_.width(), fbH = shown_.height();
    Uint32 ink[4];
    for (std::size_t i = 0; i < 4; ++i) {
        ink[i] = SDL_MapRGB(s->format, static_cast<Uint8>(palette_[i] >> 16),
                            static_cast<Uint8>(palette_[i] >> 8), static_cast<Uint8>(palette_[i]));
    }
    if (whole_) {
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
        pixels = {0, 0, fbW, fbH};
    }
    const Box area = screenArea(pixels, picture, fbW, fbH);
    auto source = [&](int sx, int sy) {
        return ink[shown_.pixel((sx - picture.x) * fbW / picture.width,
                                (sy - picture.y) * fbH / picture.height) &
                   3u];
    };
    if (s->format->BytesPerPixel == 4) {
        SDL_LockSurface(s);
        for (int sy = area.y; sy < area.y + area.height; ++sy) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                                  static_cast<std::ptrdiff_t>(sy) * s->pitch);
            for (int sx = area.x; sx < area.x + area.width; ++sx) row[sx] = source(sx, sy);
        }
        SDL_UnlockSurface(s);
    } else { // rare surface formats: slower, one pixel at a time
        for (int sy = area.y; sy < area.y + area.height; ++sy) {
            for (int sx = area.x; sx < area.x + area.width; ++sx) {
                const SDL_Rect one{sx, sy, 1, 1};
                SDL_FillRect(s, &one, source(sx, sy));
            }
        }
    }
    if (whole_) {
        SDL_UpdateWindowSurface(window);
    } else {
        const SDL_Rect r{area.x, area.y, area.width, area.height};
        SDL_UpdateWindowSurfaceRects(window, &r, 1);
    }
    whole_ = false;
}

} // namespace platform::graphics
