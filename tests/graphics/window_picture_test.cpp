// Where the window shows the framebuffer: the 4:3 box, the changed part of a picture, and the
// window pixels that show it.
#include "platform/graphics/window_picture.h"

#include <gtest/gtest.h>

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
    // Neighbouring pixels' areas meet without a gap or an overlap.
    const Box left = screenArea({0, 7, 5, 1}, picture, 320, 200);
    const Box below = screenArea({0, 8, 5, 1}, picture, 320, 200);
    EXPECT_EQ(left.y + left.height, below.y);
    const Box wide = screenArea({100, 0, 1, 1}, {0, 0, 960, 720}, 640, 200);
    EXPECT_TRUE(same(wide, {150, 0, 2, 4}));
}

} // namespace
} // namespace platform::graphics
