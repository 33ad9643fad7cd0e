// The face and the hands, pixel for pixel against golden pictures, and the marks that the
// face's fill must not flood.
#include "golden_cases.h"
#include "testing/horolux/picture.h"

#include <gtest/gtest.h>

namespace horolux::testing {
namespace {

class GoldenPicture : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenPicture, MatchesPixelForPixel) {
    const auto& c = GetParam();
    ClockRig rig(c.start);
    drawGoldenCase(rig, c);
    const auto golden =
        readPng(std::filesystem::path(HOROLUX_GOLDEN_FOLDER) / (std::string(c.name) + ".png"));
    ASSERT_TRUE(golden) << "missing golden picture " << c.name;
    EXPECT_EQ(
        differingPixels(pictureOf(rig.graphics.framebuffer(), rig.graphics.palette()), *golden),
        0u);
}

INSTANTIATE_TEST_SUITE_P(Clock, GoldenPicture, ::testing::ValuesIn(goldenCases),
                         [](const auto& testCase) {
                             std::string name = testCase.param.name;
                             std::erase(name, '-');
                             return name;
                         });

TEST(ClockFace, RedFaceInsideTheRimAndFourFilledMarks) {
    ClockRig rig(at(10, 0, 0));
    buildClockScreen(rig.clock);
    const auto& fb = rig.graphics.framebuffer();
    EXPECT_EQ(fb.pixel(160, 60), 2) << "face";
    EXPECT_EQ(fb.pixel(20, 100), 0) << "outside the rim";
    EXPECT_EQ(fb.pixel(269, 100), 3) << "rim at 3 o'clock";
    // The filled marks at 12, 3, 6 and 9 o'clock, 80 to 90 out (96 to 108 across).
    EXPECT_EQ(fb.pixel(160, 15), 3);
    EXPECT_EQ(fb.pixel(262, 100), 3);
    EXPECT_EQ(fb.pixel(160, 185), 3);
    EXPECT_EQ(fb.pixel(58, 100), 3);
}

TEST(ClockHands, SecondHandIsErasedWhenItMovesOn) {
    ClockRig rig(at(10, 0, 14));
    rig.snapshotAt(1.5); // 10:00:15: the second hand points to 3 o'clock
    rig.runUntil(2.5);   // 10:00:16
    // Turned to -90, the 78 up of the hand become 94 across.
    EXPECT_EQ(rig.snapshot(0).pixel(160 + 80, 100), 3);
    EXPECT_EQ(rig.graphics.framebuffer().pixel(160 + 80, 100), 2);
}

} // namespace
} // namespace horolux::testing
