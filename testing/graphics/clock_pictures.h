#pragma once
// The pictures the golden images hold, drawn with the graphics services: the clock's face with
// its marks, and circles in the two-colour mode.
#include "platform/graphics/graphics.h"

#include <string>

namespace platform::graphics {

inline constexpr const char* thinMarkShape = "C0 BU80 L2 NU10 R4 NU10 L2 BD80";
inline constexpr const char* cardinalMarkShape = "C3 BU80 L4 NU10 R8 NU10 L4 bu2 p3,3 BD82";

// The angle as the clock puts it into a string: "-30", or " 0" for zero.
inline std::string angleText(int degrees) {
    return degrees < 0 ? std::to_string(degrees) : " " + std::to_string(degrees);
}

inline std::string markAt(int degrees, const char* shape) {
    return "bm160,100 ta" + angleText(degrees) + shape;
}

// Rim, red face, thirteen thin marks and five filled ones.
inline void drawClockFacePicture(GraphicsServices& gfx) {
    gfx.setScreenMode(1);
    gfx.setColour(Colour::Black, 0);
    gfx.drawCircle(160, 100, 109, 3);
    gfx.fillArea(0, 0, 2, 3);
    for (int a = 0; a >= -360; a -= 30) gfx.drawCommands(markAt(a, thinMarkShape));
    for (int a = 0; a >= -360; a -= 90) gfx.drawCommands(markAt(a, cardinalMarkShape));
}

// Circles of several radii in mode 2, one of them filled.
inline void drawWideCirclesPicture(GraphicsServices& gfx) {
    gfx.setScreenMode(2);
    for (int r : {8, 40, 109, 200, 250}) gfx.drawCircle(320, 100, r, 1);
    gfx.drawCircle(600, 170, 30, 1);
    gfx.fillArea(0, 0, 1, 1);
}

} // namespace platform::graphics
