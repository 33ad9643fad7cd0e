// End to end: the demo program in a window on a virtual X display, driven with xdotool and
// photographed with xwd; and the same run on the headless back end.
#include "demo_snapshots.h"
#include "testing/process/child_process.h"
#include "xwd_image.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform::graphics {
namespace {

TEST(DemoHeadless, KeysChangeThePictureAndEscEnds) {
    const auto shots = runDemoHeadless("hi");
    for (const char* line : {"ready", "key h", "key i", "filled 1", "bye"}) {
        EXPECT_TRUE(shots.count(line)) << line;
    }
    const Framebuffer& ready = shots.at("ready").fb;
    EXPECT_EQ(ready.pixel(160, 60), 2);  // the face, inside the circle
    EXPECT_EQ(ready.pixel(100, 100), 3); // the circle's left edge
    EXPECT_EQ(ready.pixel(5, 100), 0);
    EXPECT_EQ(shots.at("filled 1").fb.pixel(160, 60), 1);
    EXPECT_EQ(shots.at("filled 1").fb.pixel(5, 100), 0);
    // The letters appear in row 3: its cells gain lit pixels.
    auto lit = [](const Framebuffer& fb, int column) {
        int n = 0;
        for (int y = 16; y < 24; ++y) {
            for (int x = (column - 1) * 8; x < column * 8; ++x) n += fb.pixel(x, y) == 3;
        }
        return n;
    };
    EXPECT_EQ(lit(ready, 1), 0);
    EXPECT_GT(lit(shots.at("key h").fb, 1), 5);
    EXPECT_EQ(lit(shots.at("key h").fb, 2), 0);
    EXPECT_GT(lit(shots.at("key i").fb, 2), 3);
}

bool onPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The window shows the framebuffer scaled to 960 x 720: compare the centre of every pixel.
::testing::AssertionResult windowShows(const RgbImage& shot, const Snapshot& expected) {
    if (shot.width != 960 || shot.height != 720) {
        return ::testing::AssertionFailure() << "window is " << shot.width << " x " << shot.height;
    }
    const Framebuffer& fb = expected.fb;
    int wrong = 0;
    std::string first;
    for (int y = 0; y < fb.height(); ++y) {
        for (int x = 0; x < fb.width(); ++x) {
            const int sx = (2 * x + 1) * 960 / (2 * fb.width());
            const int sy = (2 * y + 1) * 720 / (2 * fb.height());
            const std::uint32_t want = expected.palette[fb.pixel(x, y) & 3u];
            if (shot.at(sx, sy) == want) continue;
            if (wrong++ == 0) {
                char text[96];
                std::snprintf(text, sizeof text, "pixel %d,%d shows %06X, not %06X", x, y,
                              shot.at(sx, sy), want);
                first = text;
            }
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels differ; " << first;
}

class DemoWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* p : {"Xvfb", "xdotool", "xwd"}) {
            if (!onPath(p)) GTEST_SKIP() << p << " is not installed";
        }
        xvfb_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24",
                                     "-nolisten", "tcp"},
            3);
        std::string display;
        ASSERT_TRUE(xvfb_->readLine(display, 10000)) << "Xvfb did not start";
        setenv("DISPLAY", (":" + display).c_str(), 1);
        // Under the sanitizers: libraries that SDL loads and unloads at run time (dbus, X11
        // extensions) keep a few small blocks at exit that no suppression can name.
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    }
    void TearDown() override {
        demo_.reset();
        xvfb_.reset();
    }
    void expectLine(const std::string& want) {
        std::string line;
        ASSERT_TRUE(demo_->readLine(line, 10000)) << "waiting for " << want;
        ASSERT_EQ(line, want);
    }
    void xdotool(const std::string& args) {
        ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
    }
    RgbImage screenshot() { return parseXwd(commandOutput("xwd -silent -id " + window_)); }

    std::unique_ptr<ChildProcess> xvfb_;
    std::unique_ptr<ChildProcess> demo_;
    std::string window_;
};

TEST_F(DemoWindow, ShowsThePictureReactsToKeysAndEndsOnEsc) {
    const auto expected = runDemoHeadless("hi");
    demo_ = std::make_unique<ChildProcess>(std::vector<std::string>{DEMO_PROGRAM});
    expectLine("ready");
    window_ = commandOutput("xdotool search --name 'graphics demo' | head -1");
    while (!window_.empty() && window_.back() == '\n') window_.pop_back();
    ASSERT_FALSE(window_.empty());
    EXPECT_TRUE(windowShows(screenshot(), expected.at("ready")));

    xdotool("windowfocus --sync " + window_);
    xdotool("type hi");
    expectLine("key h");
    expectLine("key i");
    xdotool("key F3");
    expectLine("filled 1");
    EXPECT_TRUE(windowShows(screenshot(), expected.at("filled 1")));

    xdotool("type m"); // a tune: played, or silent without a sound card, never a failure
    expectLine("key m");

    xdotool("key Escape");
    expectLine("bye");
    EXPECT_EQ(demo_->waitExit(5000), 0);
}

} // namespace
} // namespace platform::graphics
