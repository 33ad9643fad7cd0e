// Where the window shows the framebuffer: the 4:3 box, the changed part of a picture, the
// window pixels that show it, and how the picture is scaled so that its pixels look even.
#include "platform/graphics/window_picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace platform::graphics {
namespace {

bool same(Box a, Box b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(WindowPicture, TheBoxIsTheLargest4To3AreaCentred) {
    struct Case {
        int w, h;
        Box box;
    };
    for (Case c : {Case{960, 720, {0, 0, 960, 720}}, Case{1280, 720, {160, 0, 960, 720}},
                   Case{960, 1000, {0, 140, 960, 720}}, Case{641, 480, {0, 0, 641, 480}},
                   Case{1, 1, {0, 0, 1, 0}}}) {
        EXPECT_TRUE(same(pictureBox(c.w, c.h), c.box)) << c.w << " x " << c.h;
    }
}

TEST(WindowPicture, OnlyTheChangedPixelsAreRedrawn) {
    Framebuffer a, b;
    EXPECT_TRUE(changedPixels(a, b).empty());
    b.set(10, 20, 3);
    b.set(30, 5, 1);
    EXPECT_TRUE(same(changedPixels(a, b), {10, 5, 21, 16}));
}

TEST(WindowPicture, ScreenAreaCoversExactlyTheWindowPixelsOfTheChangedOnes) {
    const Box picture{160, 0, 960, 720}; // 320 x 200 at 3 x 3.6
    const Box one = screenArea({0, 0, 1, 1}, picture, 320, 200);
    EXPECT_TRUE(same(one, {160, 0, 3, 4}));
    const Box all = screenArea({0, 0, 320, 200}, picture, 320, 200);
    EXPECT_TRUE(same(all, picture));
    // Neighbouring pixels' areas meet without a gap, sharing the window row that straddles
    // their border (row 7 covers window rows 25.2 to 28.8, row 8 from there to 32.4).
    const Box left = screenArea({0, 7, 5, 1}, picture, 320, 200);
    const Box below = screenArea({0, 8, 5, 1}, picture, 320, 200);
    EXPECT_EQ(left.y, 25);
    EXPECT_EQ(left.y + left.height, below.y + 1);
    const Box wide = screenArea({100, 0, 1, 1}, {0, 0, 960, 720}, 640, 200);
    EXPECT_TRUE(same(wide, {150, 0, 2, 4}));
}

// Every framebuffer row and column takes the same share of the window at every window size,
// measured on the picture drawn into a surface of the window's size: a framebuffer with one
// white line on black, its light summed across the window.
struct EvenCase {
    int windowWidth, windowHeight;
    int fbWidth; // 320 (mode 1) or 640 (mode 2), 200 rows
};

class EvenPixels : public ::testing::TestWithParam<EvenCase> {
  protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, GetParam().windowWidth, GetParam().windowHeight,
                                                 32, SDL_PIXELFORMAT_XRGB8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
    }
    void TearDown() override { SDL_FreeSurface(surface); }

    // The light of the window pixels along a line through the middle of the picture box, in
    // whole white pixels: down a column when `down`, else along a row.
    double lightAcross(bool down) const {
        const Box box = pictureBox(surface->w, surface->h);
        double light = 0;
        const int count = down ? box.height : box.width;
        for (int i = 0; i < count; ++i) {
            const int x = down ? box.x + box.width / 2 : box.x + i;
            const int y = down ? box.y + i : box.y + box.height / 2;
            Uint32 pixel = 0;
            std::memcpy(&pixel,
                        static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
            Uint8 r, g, b;
            SDL_GetRGB(pixel, surface->format, &r, &g, &b);
            light += r / 255.0;
        }
        return light;
    }

    SDL_Surface* surface = nullptr;
    WindowPicture picture;
    const Palette palette{0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF};
};

// The first lines (the scales here repeat within 25 of them) and the last ones.
std::vector<int> linesToMeasure(int count) {
    std::vector<int> lines;
    for (int i = 0; i < count; ++i) {
        if (i < 30 || i >= count - 3) lines.push_back(i);
    }
    return lines;
}

TEST_P(EvenPixels, EveryRowAndColumnTakesTheSameShareOfTheWindow) {
    const auto& c = GetParam();
    const Box box = pictureBox(c.windowWidth, c.windowHeight);
    Framebuffer fb;
    fb.reset(c.fbWidth, 200);
    for (int row : linesToMeasure(200)) {
        for (int x = 0; x < c.fbWidth; ++x) fb.set(x, row, 1);
        picture.paintWhole(surface, fb, palette);
        ASSERT_NEAR(lightAcross(true), box.height / 200.0, 0.02) << "row " << row;
        for (int x = 0; x < c.fbWidth; ++x) fb.set(x, row, 0);
    }
    for (int column : linesToMeasure(c.fbWidth)) {
        for (int y = 0; y < 200; ++y) fb.set(column, y, 1);
        picture.paintWhole(surface, fb, palette);
        ASSERT_NEAR(lightAcross(false), static_cast<double>(box.width) / c.fbWidth, 0.02)
            << "column " << column;
        for (int y = 0; y < 200; ++y) fb.set(column, y, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EvenPixels,
                         ::testing::Values(EvenCase{960, 720, 320}, EvenCase{960, 720, 640},
                                           EvenCase{1366, 768, 320}, EvenCase{800, 600, 640},
                                           EvenCase{1280, 960, 320}, EvenCase{641, 480, 640}),
                         [](const auto& testCase) {
                             const auto& c = testCase.param;
                             return std::to_string(c.windowWidth) + "x" +
                                    std::to_string(c.windowHeight) + "_mode" +
                                    (c.fbWidth == 320 ? "1" : "2");
                         });

// Whole-number factors keep every window pixel one framebuffer pixel's own colour.
TEST(PixelScale, WholeFactorsMixNothing) {
    for (auto [source, window] : {std::pair{320, 960}, std::pair{200, 800}, std::pair{640, 640}}) {
        const auto taps = axisTaps(source, window);
        for (std::size_t x = 0; x < taps.size(); ++x) {
            EXPECT_EQ(taps[x].weight, fullWeight) << source << " in " << window << " at " << x;
            EXPECT_EQ(taps[x].first, static_cast<int>(x) * source / window);
        }
    }
}

TEST(PixelScale, AStraddlingPixelMixesTheTwoColoursInItsShares) {
    Framebuffer fb;
    fb.reset(2, 1);
    fb.set(1, 0, 1);
    const Palette p{0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF};
    EXPECT_EQ(mixedColour(fb, p, {0, fullWeight / 2}, {0, fullWeight}), 0x808080u);
    EXPECT_EQ(mixedColour(fb, p, {0, fullWeight / 4}, {0, fullWeight}), 0xBFBFBFu);
    EXPECT_EQ(mixedColour(fb, p, {1, fullWeight}, {0, fullWeight}), 0xFFFFFFu);
}

} // namespace
} // namespace platform::graphics
