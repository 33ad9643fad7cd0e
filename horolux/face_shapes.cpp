/*
 * Turns times into hand angles and angles into drawing commands; the results depend on the
 * arguments alone.
 */
#include "horolux/face_shapes.h"

#include "platform/numbers.h"

#include <cmath>

namespace horolux {

int secondHandAngle(int seconds) {
    return -6 * seconds;
}

int minuteHandAngle(float minutes) {
    // 59 minutes 59 seconds gives -359.9, rounded to -360, so this hand can reach -360 while the
    // second hand stops at -354.
    return static_cast<int>(std::lround(-6.0f * minutes));
}

int hourHandAngle(float hour12) {
    return static_cast<int>(std::lround(-30.0f * hour12));
}

std::string markCommands(int angle, std::string_view shape) {
    return "bm160,100 ta" + platform::numberToText(angle) + std::string(shape);
}

std::string handCommands(int colour, int angle, std::string_view shape) {
    return "C" + std::to_string(colour) + " TA" + platform::numberToText(angle) +
           std::string(shape);
}

} // namespace horolux
