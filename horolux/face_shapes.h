#pragma once
// The clock's shapes as drawing-language strings, drawn pointing to 12 o'clock and turned to
// any angle by a TA command in front of them, and the hand angles in whole degrees (0 is
// 12 o'clock, clockwise positions are negative, -90 is 3 o'clock).
#include <string>
#include <string_view>

namespace horolux {

inline constexpr int centreX = 160;
inline constexpr int centreY = 100;
inline constexpr int rimRadius = 109;

// Colours of palette 0 as the clock uses them.
inline constexpr int backgroundColour = 0; // outside the rim, and the thin hour marks
inline constexpr int faceColour = 2;       // inside the rim; hands are erased in it
inline constexpr int inkColour = 3;        // rim, filled marks, hands, hub and text

inline constexpr std::string_view thinMarkShape = "C0 BU80 L2 NU10 R4 NU10 L2 BD80";
inline constexpr std::string_view cardinalMarkShape = "C3 BU80 L4 NU10 R8 NU10 L4 bu2 p3,3 BD82";
inline constexpr std::string_view secondHandShape = "NU78";
inline constexpr std::string_view minuteHandShapeText =
    "bm160,100 BL2 U60 H2 U10 E2 R4 F2 D10 G2 D60 BL2";
inline constexpr std::string_view hourHandShapeText = "bm160,100 BH2 U40 H5 E7 F7 G5 D40 BG2";

int secondHandAngle(int seconds);   // -6 per second
int minuteHandAngle(float minutes); // -6 per minute, to the nearest degree
int hourHandAngle(float hour12);    // -30 per hour, to the nearest degree

// An hour mark from the centre: "bm160,100 ta" + the angle as number text + the shape.
std::string markCommands(int angle, std::string_view shape);
// A hand from the current point in a colour: "C2 TA" + the angle as number text + the shape.
std::string handCommands(int colour, int angle, std::string_view shape);

} // namespace horolux
