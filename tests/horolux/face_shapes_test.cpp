/*
 * Checks the path from a time to what is drawn: the reading gives three hand angles, and an angle
 * joined to a shape gives a drawing string. Angles start at 0 for twelve o'clock and grow more
 * negative clockwise. The strings are compared whole, so spacing and letter case count too.
 */
#include "horolux/clock_reading.h"
#include "horolux/face_shapes.h"
#include "testing/horolux/time_at.h"

#include <gtest/gtest.h>

namespace horolux {
namespace {

using testing::at;

struct AngleCase {
    platform::ClockTime time;
    int second;
    int minute;
    int hour;
};

class HandAngles : public ::testing::TestWithParam<AngleCase> {};

TEST_P(HandAngles, FromTheReading) {
    const auto& c = GetParam();
    const ClockReading r = readClock(c.time);
    EXPECT_EQ(secondHandAngle(r.seconds), c.second);
    EXPECT_EQ(minuteHandAngle(r.minutes), c.minute);
    EXPECT_EQ(hourHandAngle(r.hour12), c.hour);
}

// Angles round to the nearest degree: at 10:08:30 the hour hand is at 10.1417 times 30, or 304.25,
// giving -304. At 11:59:59 two hands round up to a full -360.
INSTANTIATE_TEST_SUITE_P(
    ChosenTimes, HandAngles,
    ::testing::Values(AngleCase{at(0, 0, 0), 0, 0, 0}, AngleCase{at(3, 0, 0), 0, 0, -90},
                      AngleCase{at(15, 0, 0), 0, 0, -90}, AngleCase{at(3, 30, 0), 0, -180, -105},
                      AngleCase{at(10, 8, 30), -180, -51, -304},
                      AngleCase{at(6, 0, 10), -60, -1, -180},
                      AngleCase{at(6, 0, 20), -120, -2, -180}, AngleCase{at(9, 2, 0), 0, -12, -271},
                      AngleCase{at(11, 59, 59), -354, -360, -360},
                      AngleCase{at(23, 59, 59), -354, -360, -360}),
    testing::ByTime());

TEST(FaceShapes, MarkStringJoinsPrefixAngleTextAndShape) {
    EXPECT_EQ(markCommands(-30, thinMarkShape), "bm160,100 ta-30C0 BU80 L2 NU10 R4 NU10 L2 BD80");
    EXPECT_EQ(markCommands(0, cardinalMarkShape),
              "bm160,100 ta 0C3 BU80 L4 NU10 R8 NU10 L4 bu2 p3,3 BD82");
}

// The second hand's shape has no starting move of its own, unlike the hour hand's bm160,100.
TEST(FaceShapes, HandStringTurnsFromTheCurrentPoint) {
    EXPECT_EQ(handCommands(2, -354, secondHandShape), "C2 TA-354NU78");
    EXPECT_EQ(handCommands(3, 0, secondHandShape), "C3 TA 0NU78");
    EXPECT_EQ(handCommands(3, -105, hourHandShapeText),
              "C3 TA-105bm160,100 BH2 U40 H5 E7 F7 G5 D40 BG2");
}

} // namespace
} // namespace horolux
