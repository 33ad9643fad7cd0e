#pragma once
// The framebuffer drawn into a window's surface: scaled to the largest 4:3 box that fits,
// centred with black bars, every pixel given its exact share of the box (pixel_scale.h), and
// after the first frame only the part that changed.
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixel_scale.h"

#include <SDL.h>

#include <vector>

namespace platform::graphics {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// The 4:3 box of a window of this size.
Box pictureBox(int windowWidth, int windowHeight);

// The framebuffer pixels that differ between two pictures of the same size (empty when none).
Box changedPixels(const Framebuffer& before, const Framebuffer& after);

// The window pixels that show the framebuffer pixels of `pixels`, in a picture box: a window
// pixel on the border of a changed pixel and an unchanged one mixes the two, so it is included.
Box screenArea(Box pixels, Box picture, int fbWidth, int fbHeight);

class WindowPicture {
  public:
    void show(SDL_Window* window, const Framebuffer& fb, const Palette& palette);
    void invalidate() { whole_ = true; } // the window was resized or uncovered
    void redraw(SDL_Window* window);     // the last picture again, whole
    // The whole picture drawn into a surface the size of a window, as show would draw it.
    void paintWhole(SDL_Surface* surface, const Framebuffer& fb, const Palette& palette);

  private:
    void draw(SDL_Window* window, Box pixels);
    Box paint(SDL_Surface* surface, Box pixels); // the surface's pixels drawn

    Framebuffer shown_;
    std::vector<AxisTap> tapsX_, tapsY_; // for a picture box of scaledBox_'s size
    Box scaledBox_, scaledFrom_;
    Palette palette_{};
    bool whole_ = true;
    bool any_ = false;
};

} // namespace platform::graphics
