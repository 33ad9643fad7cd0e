// The real program in a window on a virtual X display, its time of day set by libfaketime:
// what it shows (read back from the window), the tunes it queues (its tune log), its keys.
#include "testing/horolux/clock_rig.h"
#include "testing/horolux/x_session.h"
#include "testing/pty/test_scratch_folder.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace horolux::e2e {
namespace {

using namespace std::chrono_literals;
using testing::ClockRig;
using testing::Picture;

// What the headless clock shows just after `time` (started a second before it).
Picture clockScreenAt(platform::ClockTime time) {
    time.second -= 1; // every start used here has seconds of at least 1
    ClockRig rig(time);
    rig.runUntil(1.5);
    return testing::pictureOf(rig.graphics.framebuffer(), rig.graphics.palette());
}

Picture helpScreen() {
    ClockRig rig(testing::at(10, 0, 0));
    rig.pressAt(0.5, testing::fKey(1));
    rig.runUntil(2); // ends while the help waits for a key
    return testing::pictureOf(rig.graphics.framebuffer(), rig.graphics.palette());
}

class ClockOnDisplay : public ::testing::Test {
  protected:
    void TearDown() override { program_.reset(); }

    // Starts the clock at "hh:mm:ss" on 22 December 2026 and waits for its window.
    void start(const std::string& time) {
        program_ =
            std::make_unique<RunningProgram>(clockRun(HOROLUX_PROGRAM, x_, time, scratch_.path()));
        const auto window = findWindow(x_, program_->pid(), 20s);
        ASSERT_TRUE(window) << "no window; the program " << (program_->running() ? "runs" : "ended")
                            << " and wrote:\n"
                            << programOutput();
        window_ = *window;
    }

    std::string programOutput() const { return ::e2e::readFile(scratch_.path() / "program.log"); }

    std::vector<std::string> musicLog() const { return fileLines(scratch_.path() / "music.log"); }

    // Waits until the log has `count` lines (or `limit` passed) and gives them.
    std::vector<std::string> waitForTunes(std::size_t count, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (musicLog().size() < count && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(50ms);
        }
        return musicLog();
    }

    // The window as the screen's own pixels, width x 200.
    std::optional<Picture> shown(int width) {
        const auto window = screenshot(x_, window_, scratch_.path());
        if (!window) return std::nullopt;
        return unscaled(*window, width, 200);
    }

    // Waits until the window shows `expected` (a 320 or 640 x 200 screen).
    bool waitForScreen(const Picture& expected, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        do {
            const auto picture = shown(expected.width);
            if (picture && testing::differingPixels(*picture, expected) == 0) return true;
            std::this_thread::sleep_for(100ms);
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

    // The second, from `first` on, whose clock screen the window shows within `limit`; -1 for
    // none.
    int shownSecond(platform::ClockTime first, int seconds, std::chrono::milliseconds limit = 5s) {
        std::vector<Picture> screens;
        for (int s = 0; s < seconds; ++s) {
            platform::ClockTime t = first;
            t.second += s;
            screens.push_back(clockScreenAt(t));
        }
        const auto end = std::chrono::steady_clock::now() + limit;
        do {
            if (const auto picture = shown(320)) {
                for (int s = 0; s < seconds; ++s) {
                    const auto& screen = screens[static_cast<std::size_t>(s)];
                    if (testing::differingPixels(*picture, screen) == 0) return first.second + s;
                }
            }
            std::this_thread::sleep_for(100ms);
        } while (std::chrono::steady_clock::now() < end);
        return -1;
    }

    XSession x_;
    ::e2e::ScratchFolder scratch_ = ::e2e::testScratchFolder("horolux_e2e_");
    std::unique_ptr<RunningProgram> program_;
    std::string window_;
};

TEST_F(ClockOnDisplay, ShowsFaceTimeDateAndWordsAndQueuesTheHourChime) {
    start("11:59:39");
    const auto tunes = waitForTunes(4, 8s);
    const std::vector<std::string> hourChime = {
        "11:59:41 mb ml t90 o1 l4 fagc.p6", "11:59:41 mb ml t90 o1 l4 fgaf.p6",
        "11:59:41 mb ml t90 o1 l4 afgc.p6", "11:59:41 mb ml t90 o1 l4 cgaf1p1"};
    EXPECT_EQ(tunes, hourChime);
    // The whole screen, pixel for pixel: face, hands, "Eleven fifty nine AM", the time and
    // "22-12-26", the help line.
    const int second = shownSecond(testing::at(11, 59, 41), 20);
    EXPECT_GE(second, 41) << "the window shows none of the clock screens from 11:59:41 on";
}

TEST_F(ClockOnDisplay, StrikesTwelveAtNoon) {
    start("11:59:58");
    const auto tunes = waitForTunes(12, 8s);
    EXPECT_EQ(tunes, std::vector<std::string>(12, "12:00:00 mb ms t60 o1 l1 a"));
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(musicLog().size(), 12u) << "nothing more";
}

TEST_F(ClockOnDisplay, HelpShowsAndAnyKeyReturnsToTheClock) {
    start("10:20:01");
    ASSERT_GE(shownSecond(testing::at(10, 20, 1), 10), 1) << "the clock first";
    pressKey(x_, window_, "F1");
    EXPECT_TRUE(waitForScreen(helpScreen(), 5s)) << "the help file on the 80-column screen";
    pressKey(x_, window_, "space");
    EXPECT_GE(shownSecond(testing::at(10, 20, 2), 30), 2) << "the clock again";
    EXPECT_TRUE(program_->running());
}

// TIME and DATE of the shell on the 80-column screen; Enter alone keeps the system clock as it
// is (no test sets it) and brings the clock back at once.
class ShellKeyOnDisplay : public ClockOnDisplay,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(ShellKeyOnDisplay, EnterAloneReturnsToTheClock) {
    start("10:20:01");
    ASSERT_GE(shownSecond(testing::at(10, 20, 1), 10), 1) << "the clock first";
    pressKey(x_, window_, GetParam());
    EXPECT_EQ(shownSecond(testing::at(10, 20, 1), 8, 1s), -1) << "the shell's question instead";
    pressKey(x_, window_, "Return");
    EXPECT_GE(shownSecond(testing::at(10, 20, 2), 30), 2) << "the clock again";
}

INSTANTIATE_TEST_SUITE_P(Keys, ShellKeyOnDisplay, ::testing::Values("F6", "F7"),
                         testing_support::ReadableName());

class EndingKeyOnDisplay : public ClockOnDisplay,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(EndingKeyOnDisplay, EndsTheProgramAndClosesTheWindow) {
    start("10:20:01");
    ASSERT_TRUE(windowExists(x_, window_));
    pressKey(x_, window_, GetParam());
    EXPECT_EQ(program_->waitForExit(3s), 0);
    EXPECT_FALSE(windowExists(x_, window_));
}

INSTANTIATE_TEST_SUITE_P(Keys, EndingKeyOnDisplay, ::testing::Values("Escape", "F10"),
                         testing_support::ReadableName());

struct CommandLineCase {
    const char* name;
    const char* arguments;
    int status;
    const char* output; // a piece of what it writes
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersWithoutAWindow) {
    const auto& c = GetParam();
    int status = -1;
    const std::string out = shellOutput(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u "
                                                    "SDL_VIDEODRIVER ") +
                                            HOROLUX_PROGRAM + " " + c.arguments + " 2>&1",
                                        &status);
    EXPECT_EQ(status, c.status);
    EXPECT_NE(out.find(c.output), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(CommandLineCase{"Help", "--help", 0, "Usage: horolux [--help | --version]"},
                      CommandLineCase{"Version", "--version", 0, "horolux 1.0"},
                      CommandLineCase{"Unknown", "--chime", 2, "unknown argument '--chime'"},
                      CommandLineCase{"NoDisplay", "", 2, "horolux: no display"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace horolux::e2e
