// The clock's face: the marks at every hour angle inside the rim, the filled marks closed by the
// rim, and the whole picture against its golden image.
#include "graphics_fixture.h"
#include "png_compare.h"
#include "testing/graphics/clock_pictures.h"
#include "tests/support/case_names.h"

#include <cmath>

namespace platform::graphics {
namespace {

struct FaceFixture : GraphicsFixture {
    void SetUp() override { freshFace(); }
    // The circle leaves the point at its centre, where the fill starts. The loops over the hours
    // call this before each mark, so that every check concerns one mark alone.
    void freshFace() {
        gfx.setScreenMode(1);
        gfx.drawCircle(160, 100, 109, 3);
        gfx.fillArea(0, 0, 2, 3);
    }
    // Distance from the centre in rim units: 1 on the rim, the vertical scaled by 6/5.
    static double reach(int x, int y) {
        // The factor makes the rim come out round: its top, 91 rows up, gives 91 * 1.2 / 109 =
        // 1.002, and its side, 109 columns away, gives 1.
        const double dx = x - 160.0, dy = (y - 100.0) * 1.2;
        return std::sqrt(dx * dx + dy * dy) / 109.0;
    }
};

TEST_F(FaceFixture, FilledMarksAtEveryHourAngleStayInsideTheirOutline) {
    const int faceBefore = countColour(2);
    for (int hour = 0; hour < 12; ++hour) {
        freshFace();
        const int a = -30 * hour;
        gfx.drawCommands(markAt(a, cardinalMarkShape));
        // Red pixels lost to the mark, outline and inside together: a hollow mark covers too few,
        // a fill that broke out too many.
        const int covered = faceBefore - countColour(2);
        EXPECT_GT(covered, 70) << "angle " << a << ": the mark is a solid block";
        EXPECT_LT(covered, 140) << "angle " << a << ": the fill leaked into the face";
        EXPECT_EQ(fb().pixel(160, 100), 2) << a;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                // The rim has colour 3 too, so pixels from 0.95 outwards are left out. The limit
                // 0.68 is about 74 columns or 62 rows from the centre.
                if (fb().pixel(x, y) == 3 && reach(x, y) < 0.95) {
                    ASSERT_GT(reach(x, y), 0.68) << "angle " << a << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(FaceFixture, ThinMarksAtEveryHourAngleStayInTheirRing) {
    for (int hour = 0; hour < 12; ++hour) {
        freshFace();
        const int a = -30 * hour;
        gfx.drawCommands(markAt(a, thinMarkShape));
        int drawn = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                // These marks are looked for in colour 0, which is also the background outside the
                // rim, so everything beyond 0.98 is skipped.
                if (fb().pixel(x, y) != 0 || reach(x, y) > 0.98) continue;
                ++drawn;
                ASSERT_GT(reach(x, y), 0.68) << "angle " << a << " at " << x << "," << y;
            }
        }
        // Without this lower bound a mark that was never drawn would pass, since the loop would
        // find nothing to check.
        EXPECT_GE(drawn, 18) << a;
        EXPECT_EQ(fb().pixel(160, 100), 2) << a;
    }
}

TEST_F(GraphicsFixture, TheWholeFaceEndsAtTheCentreUnturned) {
    drawClockFacePicture(gfx);
    EXPECT_EQ(gfx.currentX(), 160);
    EXPECT_EQ(gfx.currentY(), 100);
    // A turn left over from the last mark would send this blank move off the vertical; unturned,
    // 80 up from row 100 is row 20.
    gfx.drawCommands("BU80");
    EXPECT_EQ(gfx.currentY(), 20) << "the turn is -360: none";
    // The filled marks are solid at 12, 3, 6 and 9 o'clock; the face stays red between them.
    for (auto [x, y] : {std::pair{160, 15}, {262, 100}, {160, 185}, {58, 100}}) {
        // All four points have the same reach, 0.936: 102 / 109 sideways and 85 * 1.2 / 109 up or
        // down.
        EXPECT_EQ(fb().pixel(x, y), 3) << x << "," << y;
    }
    EXPECT_EQ(fb().pixel(160, 50), 2);
    EXPECT_EQ(fb().pixel(5, 5), 0);
}

struct GoldenCase {
    const char* file;
    void (*draw)(GraphicsServices&);
};
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.file;
}

class GoldenTest : public GraphicsFixture, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenTest, MatchesItsGoldenImagePixelForPixel) {
    GetParam().draw(gfx);
    const RgbImage golden = readPng(std::filesystem::path(GOLDEN_DIR) / GetParam().file);
    // Stops here on an unreadable file, so that it is not reported as a picture that differs.
    ASSERT_GT(golden.width, 0) << "cannot read " << GetParam().file;
    EXPECT_TRUE(sameAsFramebuffer(golden, fb(), gfx.palette()));
}

INSTANTIATE_TEST_SUITE_P(Pictures, GoldenTest,
                         ::testing::Values(GoldenCase{"clock_face.png", drawClockFacePicture},
                                           GoldenCase{"wide_circles.png", drawWideCirclesPicture}),
                         testing_support::ReadableName());

} // namespace
} // namespace platform::graphics
