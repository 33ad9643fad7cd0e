// The drawing language: where each command leaves the point, what it draws, the prefixes, the
// turn formula, settings kept between strings, and the errors.
#include "graphics_fixture.h"
#include "platform/graphics/draw_language.h"
#include "tests/support/case_names.h"

namespace platform::graphics {
namespace {

struct MoveCase {
    const char* text; // run after "BM160,100" in mode 1
    int x, y;         // where the point ends
    int lit;          // pixels of colour 3 drawn
};
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class MoveTest : public GraphicsFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, EndsWhereTheCommandSaysAndDrawsItsLine) {
    const MoveCase& c = GetParam();
    gfx.drawCommands("C3 BM160,100");
    gfx.drawCommands(c.text);
    EXPECT_EQ(gfx.currentX(), c.x) << c.text;
    EXPECT_EQ(gfx.currentY(), c.y) << c.text;
    EXPECT_EQ(countColour(3), c.lit) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MoveTest,
    ::testing::Values(MoveCase{"U10", 160, 90, 11}, MoveCase{"D10", 160, 110, 11},
                      MoveCase{"L10", 150, 100, 11}, MoveCase{"R10", 170, 100, 11},
                      MoveCase{"E5", 165, 95, 6}, MoveCase{"F5", 165, 105, 6},
                      MoveCase{"G5", 155, 105, 6}, MoveCase{"H5", 155, 95, 6},
                      MoveCase{"U", 160, 99, 2}, MoveCase{"M10,20", 10, 20, 151},
                      MoveCase{"M+10,-5", 170, 95, 11}, MoveCase{"BU10", 160, 90, 0},
                      MoveCase{"NU10", 160, 100, 11}, MoveCase{"BNU10", 160, 100, 0},
                      MoveCase{"NBU10", 160, 100, 0}, MoveCase{"u10r5", 165, 90, 16},
                      MoveCase{" b u 10 ; r 5 ", 165, 90, 6}, MoveCase{"BU10U10", 160, 80, 11},
                      MoveCase{"C0U10", 160, 90, 0}, MoveCase{"NU5NR5NL5", 160, 100, 16}),
    testing_support::ReadableName());

struct TurnCase {
    int mode;
    const char* text; // run from the centre of the screen
    int dx, dy;       // the end relative to the centre
};
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << "mode " << c.mode << " \"" << c.text << '"';
}

class TurnTest : public GraphicsFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, TurnedMovesFollowTheFormulaRoundedToPixels) {
    const TurnCase& c = GetParam();
    gfx.setScreenMode(c.mode);
    const int cx = fb().width() / 2;
    gfx.drawCommands("BM" + std::to_string(cx) + ",100");
    gfx.drawCommands(c.text);
    EXPECT_EQ(gfx.currentX() - cx, c.dx) << c.text;
    EXPECT_EQ(gfx.currentY() - 100, c.dy) << c.text;
}

// Mode 1: right = dx cos t + 1.2 dy sin t, down = dy cos t - 5/6 dx sin t.
INSTANTIATE_TEST_SUITE_P(
    Angles, TurnTest,
    ::testing::Values(TurnCase{1, "TA0 BU80", 0, -80}, TurnCase{1, "ta 0bu80", 0, -80},
                      TurnCase{1, "TA-30 BU80", 48, -69}, // 1.2 * 80 * sin 30, 80 cos 30 = 69.28
                      TurnCase{1, "TA-90 BU80", 96, 0},   // 3 o'clock: 80 up becomes 96 right
                      TurnCase{1, "TA-180 BU80", 0, 80}, TurnCase{1, "TA-270 BU80", -96, 0},
                      TurnCase{1, "TA45 BU80", -68, -57}, // 67.88 left, 56.57 up
                      TurnCase{1, "TA360 BU80", 0, -80}, TurnCase{1, "TA-360 BU80", 0, -80},
                      TurnCase{1, "TA-90 BL4", 0, -3},        // 5/6 * 4 = 3.33 up
                      TurnCase{1, "TA-30 BR8", 7, 3},         // 6.93 right, 3.33 down
                      TurnCase{1, "TA-30 BR8 BU80", 55, -66}, // each move rounded on its own
                      TurnCase{1, "TA-90 BM10,10", 10 - 160,
                               10 - 100},                   // absolute moves are never turned
                      TurnCase{1, "TA-90 BM+0,-80", 96, 0}, // relative ones are
                      TurnCase{2, "TA-90 BU80", 192, 0},    // mode 2: 2.4 and 5/12
                      TurnCase{2, "TA-90 BR12", 0, 5}, TurnCase{2, "TA-30 BU80", 96, -69}),
    testing_support::ReadableName());

TEST_F(GraphicsFixture, TurnAndColourLastIntoLaterStrings) {
    gfx.drawCommands("TA-90 C1");
    gfx.drawCommands("BM160,100 U10");
    EXPECT_EQ(gfx.currentX(), 172);
    EXPECT_EQ(gfx.currentY(), 100);
    EXPECT_EQ(fb().pixel(166, 100), 1);
}

TEST_F(GraphicsFixture, PointIsSharedWithCircleAndFill) {
    gfx.drawCircle(100, 50, 30, 3);
    gfx.drawCommands("BR40 P1,3");
    EXPECT_EQ(gfx.currentX(), 140);
    EXPECT_EQ(fb().pixel(140, 50), 1); // outside the circle: the screen around it is filled
    EXPECT_EQ(fb().pixel(0, 0), 1);
    EXPECT_EQ(fb().pixel(100, 50), 0); // inside stays
}

TEST_F(GraphicsFixture, LinesOffTheScreenAreClipped) {
    gfx.drawCommands("C3 BM0,0 U500 L500 M30000,30000 BM0,0 M319,199");
    EXPECT_EQ(gfx.currentX(), 319);
    EXPECT_EQ(fb().pixel(319, 199), 3);
    EXPECT_EQ(fb().pixel(100, 100), 3); // the last line runs along the diagonal
}

TEST_F(GraphicsFixture, BadTextIsAnErrorAndWhatCameBeforeItStands) {
    for (const char* bad : {"TA361", "TA-361", "TA", "T5", "X", "C4", "C", "M10", "M,5", "M10,",
                            "P3", "P3,", "P5,3", "U99999", "U10Q"}) {
        EXPECT_THROW(gfx.drawCommands(bad), IllegalFunctionCall) << bad;
    }
    gfx.drawCommands("TA0");
    EXPECT_THROW(gfx.drawCommands("BM100,90 Z"), IllegalFunctionCall);
    EXPECT_EQ(gfx.currentX(), 100);
    EXPECT_EQ(gfx.currentY(), 90);
    gfx.setScreenMode(2);
    EXPECT_THROW(gfx.drawCommands("C2"), IllegalFunctionCall);
    EXPECT_NO_THROW(gfx.drawCommands("C1"));
}

TEST(TurnMove, QuarterTurnsAreExact) {
    const PixelAspect mode1{1.2, 5.0 / 6.0};
    for (int a : {90, -270}) {
        const Offset o = turnMove(0, -10, a, mode1);
        EXPECT_EQ(o.dx, -12) << a;
        EXPECT_EQ(o.dy, 0) << a;
    }
    const Offset half = turnMove(7, 3, 180, mode1);
    EXPECT_EQ(half.dx, -7);
    EXPECT_EQ(half.dy, -3);
}

} // namespace
} // namespace platform::graphics
