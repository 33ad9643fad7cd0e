#pragma once
// The drawing command language: relative and absolute moves with pen prefixes, colour, turn
// and fill, run against a framebuffer and a pen that persists between strings.
#include "platform/graphics/graphics.h"

#include <string_view>

namespace platform::graphics {

// The pen: current point, colour and turn, kept from one string to the next.
struct Pen {
    int x = 0;
    int y = 0;
    int colour = 3;
    int turnDegrees = 0;
};

// Pixel proportions used by turned moves: a turned move of (dx right, dy down) by t becomes
// dx cos t + widthPerHeight * dy sin t right and dy cos t - heightPerWidth * dx sin t down.
struct PixelAspect {
    double widthPerHeight; // 1.2 in mode 1, 2.4 in mode 2
    double heightPerWidth; // 5/6 in mode 1, 5/12 in mode 2
};

// The move (dx, dy) turned by `degrees` and rounded to whole pixels.
struct Offset {
    int dx;
    int dy;
};
Offset turnMove(int dx, int dy, int degrees, PixelAspect aspect);

// Runs `text`; throws IllegalFunctionCall for text it cannot carry out. Commands before the
// faulty one have been drawn. `maxColour` is the highest colour of the mode.
void runDrawCommands(std::string_view text, Pen& pen, Framebuffer& fb, PixelAspect aspect,
                     int maxColour);

} // namespace platform::graphics
