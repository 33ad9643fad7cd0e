/*
 * Draws the dial and moves the hands by erasing and redrawing. The angles last drawn live in the
 * clock's state; a hand is erased at its stored angle, drawn at the new one, and the new one is
 * stored for the next second. The hub circles come last, over the hands.
 */
#include "horolux/clock_face.h"

#include "horolux/face_shapes.h"

namespace horolux {
namespace {

void drawMarks(Clock& clock, int step, std::string_view shape) {
    // Both ends count, so 12 o'clock is drawn twice: a step of 30 makes 13 draws for 12 marks. The
    // step must be above 0, or the loop would not end.
    for (int angle = 0; angle >= -360; angle -= step) {
        clock.graphics.drawCommands(markCommands(angle, shape));
    }
}

// Erases the hand at its last angle when that changed, draws it at the new one.
void moveHand(Clock& clock, int& lastAngle, int angle, std::string_view shape) {
    if (angle != lastAngle) clock.graphics.drawCommands(handCommands(faceColour, lastAngle, shape));
    clock.graphics.drawCommands(handCommands(inkColour, angle, shape));
    lastAngle = angle;
}

} // namespace

void drawClockFace(Clock& clock) {
    auto& g = clock.graphics;
    g.drawCircle(centreX, centreY, rimRadius, inkColour);
    g.fillArea(0, 0, faceColour, inkColour);
    drawMarks(clock, 30, thinMarkShape);
    // Second, so that the filled marks go over the thin ones already drawn at these four angles.
    drawMarks(clock, 90, cardinalMarkShape);
}

void drawSecondHand(Clock& clock, int seconds) {
    auto& s = clock.state;
    // secondHandShape has no move to the centre, unlike the other two hands, so it starts from
    // wherever the drawing point was left.
    clock.graphics.drawCommands(handCommands(faceColour, s.lastSecondAngle, secondHandShape));
    s.lastSecondAngle = secondHandAngle(seconds);
    clock.graphics.drawCommands(handCommands(inkColour, s.lastSecondAngle, secondHandShape));
}

void drawMinuteHourHands(Clock& clock, float minutes, float hour12) {
    auto& s = clock.state;
    moveHand(clock, s.lastMinuteAngle, minuteHandAngle(minutes), s.minuteHandShape);
    moveHand(clock, s.lastHourAngle, hourHandAngle(hour12), s.hourHandShape);
    for (int radius : {2, 4, 6}) clock.graphics.drawCircle(centreX, centreY, radius, inkColour);
}

} // namespace horolux
