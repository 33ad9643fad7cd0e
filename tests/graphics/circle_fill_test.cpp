// The circle outline (closed, symmetric, the right radii) and the flood fill (bounded by the
// border colour only).
#include "graphics_fixture.h"
#include "platform/graphics/raster.h"
#include "tests/support/case_names.h"

#include <cmath>

namespace platform::graphics {
namespace {

struct Extent {
    // The edges start inside out, left 1048576 and right -1048576, so the first matching pixel
    // sets all four; a colour that is nowhere keeps left above right and fails the checks on it.
    int left = 1 << 20, right = -(1 << 20), top = 1 << 20, bottom = -(1 << 20);
};

Extent extentOf(const Framebuffer& fb, std::uint8_t colour) {
    Extent e;
    for (int y = 0; y < fb.height(); ++y) {
        for (int x = 0; x < fb.width(); ++x) {
            if (fb.pixel(x, y) != colour) continue;
            e.left = std::min(e.left, x), e.right = std::max(e.right, x);
            e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
        }
    }
    return e;
}

struct CircleCase {
    int mode;
    int r;
};
void PrintTo(const CircleCase& c, std::ostream* os) {
    *os << "mode " << c.mode << " radius " << c.r;
}

class CircleTest : public GraphicsFixture, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CircleTest, HasItsRadiiIsSymmetricAndLeavesThePointAtTheCentre) {
    const auto [mode, r] = GetParam();
    gfx.setScreenMode(mode);
    const int cx = fb().width() / 2, cy = 100;
    gfx.drawCircle(cx, cy, r, 1);
    // The vertical radius is scaled for pixels that are not square: radius 60 gives 50 rows in
    // mode 1 and 25 in mode 2. The tallest case, 119 in mode 1, gives 99 and spans rows 1 to 199
    // around cy, so no outline is cut off at the top or bottom.
    const int ry = static_cast<int>(std::lround(r * (mode == 1 ? 5.0 / 6.0 : 5.0 / 12.0)));
    const Extent e = extentOf(fb(), 1);
    EXPECT_EQ(e.left, cx - r);
    EXPECT_EQ(e.right, cx + r);
    EXPECT_EQ(e.top, cy - ry);
    EXPECT_EQ(e.bottom, cy + ry);
    // One quadrant is walked, both axes included, and each pixel is compared with its three mirror
    // images.
    for (int dy = 0; dy <= ry; ++dy) {
        for (int dx = 0; dx <= r; ++dx) {
            const auto p = fb().pixel(cx + dx, cy + dy);
            ASSERT_EQ(p, fb().pixel(cx - dx, cy + dy)) << dx << "," << dy;
            ASSERT_EQ(p, fb().pixel(cx + dx, cy - dy)) << dx << "," << dy;
            ASSERT_EQ(p, fb().pixel(cx - dx, cy - dy)) << dx << "," << dy;
        }
    }
    EXPECT_EQ(gfx.currentX(), cx);
    EXPECT_EQ(gfx.currentY(), cy);
}

INSTANTIATE_TEST_SUITE_P(BothModes, CircleTest,
                         ::testing::Values(CircleCase{1, 2}, CircleCase{1, 4}, CircleCase{1, 6},
                                           CircleCase{1, 17}, CircleCase{1, 60}, CircleCase{1, 109},
                                           CircleCase{1, 119}, CircleCase{2, 3}, CircleCase{2, 12},
                                           CircleCase{2, 109}, CircleCase{2, 230}),
                         testing_support::ReadableName());

// Closed: a 4-connected fill from the centre stays inside, and fills everything that is
// clearly inside the ideal ellipse.
TEST(CircleOutline, IsClosedForEveryRadiusInBothAspects) {
    for (double aspect : {5.0 / 6.0, 5.0 / 12.0}) {
        for (int r = 3; r <= 140; ++r) {
            const int ry = static_cast<int>(std::lround(r * aspect));
            // Under 2 rows there is hardly an inside to fill, and the cap keeps the row above the
            // outline on the screen. At 5/6 the last radius tried is 118 (98 rows); at 5/12 the
            // first is 4 (2 rows).
            if (ry < 2 || ry > 98) continue;
            Framebuffer fb;
            fb.reset(400, 200);
            drawEllipse(fb, 200, 100, r, ry, 3);
            floodFill(fb, 200, 100, 2, 3);
            // The outside is one connected region, so a single gap anywhere in the outline would
            // carry colour 2 to this corner.
            ASSERT_EQ(fb.pixel(0, 0), 0) << "fill escaped at r=" << r << " aspect " << aspect;
            ASSERT_EQ(fb.pixel(200 - r - 1, 100), 0) << r;
            ASSERT_EQ(fb.pixel(200, 100 - ry - 1), 0) << r;
            for (int y = 100 - ry; y <= 100 + ry; ++y) {
                for (int x = 200 - r; x <= 200 + r; ++x) {
                    const double u = (x - 200.0) / r, v = (y - 100.0) / ry;
                    // The margin is worth 1.5 rows, because pixels near the edge may belong to the
                    // outline itself: with ry 50 only distances below 0.97 are checked, with ry 2
                    // only those below 0.25.
                    if (std::sqrt(u * u + v * v) < 1 - 1.5 / ry) {
                        ASSERT_EQ(fb.pixel(x, y), 2) << x << "," << y << " r=" << r;
                    }
                }
            }
        }
    }
}

TEST(CircleOutline, ZeroRadiusIsOnePixelAndFlatOnesAreLines) {
    Framebuffer fb;
    drawEllipse(fb, 10, 10, 0, 0, 3);
    EXPECT_EQ(fb.pixel(10, 10), 3);
    EXPECT_EQ(std::count(fb.pixels().begin(), fb.pixels().end(), 3), 1);
    drawEllipse(fb, 50, 50, 4, 0, 2);
    for (int x = 46; x <= 54; ++x) EXPECT_EQ(fb.pixel(x, 50), 2) << x;
    // Columns 46 to 54 are nine pixels, so the count shows that nothing was drawn beside the line.
    EXPECT_EQ(std::count(fb.pixels().begin(), fb.pixels().end(), 2), 9);
}

TEST(CircleOutline, OffScreenPartsAreClippedWithoutHarm) {
    Framebuffer fb;
    // Neither ideal curve crosses the 320 x 200 screen: its far corner is still inside the first
    // (0.64 squared plus 0.50 squared is about 0.65), and the second has its top at row 5000.
    drawEllipse(fb, 0, 0, 500, 400, 3);
    drawEllipse(fb, -20000, 30000, 30000, 25000, 3);
    EXPECT_EQ(fb.pixel(5, 5), 0);
}

// A box of border colour 3 with stray pixels of other colours inside and outside.
struct FillFixture : ::testing::Test {
    Framebuffer fb;
    void SetUp() override {
        drawLine(fb, 10, 10, 40, 10, 3);
        drawLine(fb, 40, 10, 40, 30, 3);
        drawLine(fb, 40, 30, 10, 30, 3);
        drawLine(fb, 10, 30, 10, 10, 3);
        fb.set(20, 20, 1); // inside, another colour
        fb.set(21, 20, 2); // inside, already the fill colour
        fb.set(50, 20, 1); // outside
    }
};

// Neither stray pixel may act as a wall, not even the one that already has the fill colour: only
// the border colour stops the fill.
TEST_F(FillFixture, ReplacesEveryPixelInsideThatIsNotTheBorder) {
    floodFill(fb, 15, 15, 2, 3);
    for (int y = 11; y < 30; ++y) {
        for (int x = 11; x < 40; ++x) ASSERT_EQ(fb.pixel(x, y), 2) << x << "," << y;
    }
    EXPECT_EQ(fb.pixel(10, 10), 3);
    EXPECT_EQ(fb.pixel(9, 20), 0);
    EXPECT_EQ(fb.pixel(50, 20), 1);
    EXPECT_EQ(fb.pixel(0, 0), 0);
}

TEST_F(FillFixture, PassesThroughABorderOfAnotherColour) {
    floodFill(fb, 15, 15, 2, 1); // the box is not the border now: the whole screen but the 1s
    EXPECT_EQ(fb.pixel(0, 0), 2);
    EXPECT_EQ(fb.pixel(10, 10), 2);
    EXPECT_EQ(fb.pixel(20, 20), 1);
    EXPECT_EQ(fb.pixel(50, 20), 1);
}

TEST_F(FillFixture, StartOnTheBorderOrOffTheScreenDoesNothing) {
    const auto before = fb.pixels();
    // The first start is on the box's left side; the other three are one step past the left, right
    // and bottom edges of the screen.
    floodFill(fb, 10, 20, 2, 3);
    floodFill(fb, -1, 5, 2, 3);
    floodFill(fb, 320, 5, 2, 3);
    floodFill(fb, 5, 200, 2, 3);
    EXPECT_EQ(fb.pixels(), before);
}

TEST(Fill, DoesNotSlipThroughADiagonalLine) {
    Framebuffer fb;
    drawLine(fb, 0, 199, 199, 0, 3); // steps diagonally: 4-connected neighbours never cross it
    floodFill(fb, 0, 0, 2, 3);
    EXPECT_EQ(fb.pixel(0, 0), 2);
    // The line holds the pixels with x + y = 199. A fill that also stepped diagonally could go
    // from (99, 99) to (100, 100) and reach this one.
    EXPECT_EQ(fb.pixel(101, 100), 0);
    EXPECT_EQ(fb.pixel(319, 199), 0);
}

TEST_F(GraphicsFixture, FillAreaStartsAtTheCurrentPointMovedByTheOffset) {
    gfx.drawCircle(160, 100, 50, 3);
    gfx.drawCircle(160, 100, 20, 3);
    // Each circle leaves the point at (160, 100), so the offset starts the fill at column 190,
    // between the outlines at 180 and 210. Both outlines need colour 3, or the fill would run
    // through them.
    gfx.fillArea(30, 0, 1, 3); // the ring between the circles
    EXPECT_EQ(fb().pixel(190, 100), 1);
    EXPECT_EQ(fb().pixel(160, 100), 0);
    EXPECT_EQ(fb().pixel(0, 0), 0);
    EXPECT_EQ(gfx.currentX(), 190);
    EXPECT_THROW(gfx.fillArea(0, 0, 4, 3), IllegalFunctionCall);
}

} // namespace
} // namespace platform::graphics
