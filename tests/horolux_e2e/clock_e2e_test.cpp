// The real program in a window on a virtual X display, its time of day set by libfaketime:
// what it shows (read back from the window), the tunes it queues (its tune log), its keys.
#include "testing/horolux/clock_rig.h"
#include "testing/horolux/x_session.h"
#include "testing/pty/test_scratch_folder.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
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

// Waits on the window are generous: they end as soon as the window shows what they wait for,
// and a machine busy with other work may take many seconds to start and draw.
constexpr auto windowLimit = 30s;
constexpr auto screenLimit = 20s;

class ClockOnDisplay : public ::testing::Test {
  protected:
    void TearDown() override { program_.reset(); }

    // Starts the clock standing at `from` ("hh:mm:ss" on 22 December 2026), waits until its
    // window shows the clock at that moment and sets the clock to `time`: the test goes on at
    // `time`, with a clock that has run since before it, however long the start took. Nothing
    // falls due from `from` to `time`. Without `from` the clock starts at `time` and runs on
    // through the start.
    void start(const std::string& time, const std::string& from = {}) {
        const std::filesystem::path& scratch = scratch_.path();
        program_ = std::make_unique<RunningProgram>(
            from.empty() ? clockRun(HOROLUX_PROGRAM, x_, time, scratch)
                         : settableClockRun(HOROLUX_PROGRAM, x_, from, scratch));
        const auto window = findWindow(x_, program_->pid(), windowLimit);
        ASSERT_TRUE(window) << "no window; the program " << (program_->running() ? "runs" : "ended")
                            << " and wrote:\n"
                            << programOutput();
        window_ = *window;
        if (from.empty()) return;
        ASSERT_TRUE(waitForFirstClockScreen(x_, window_, scratch, from, screenLimit))
            << "no clock at " << from << "; the program wrote:\n"
            << programOutput();
        setClockTime(scratch, time);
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

    // Waits until the window, as a width x 200 screen, passes `seen` (or `limit` passed).
    bool waitForShown(int width, const std::function<bool(const Picture&)>& seen,
                      std::chrono::milliseconds limit) {
        return horolux::e2e::waitForShown(x_, window_, scratch_.path(), width, seen, limit);
    }

    // Waits until the window shows `expected` (a 320 or 640 x 200 screen).
    bool waitForScreen(const Picture& expected, std::chrono::milliseconds limit) {
        return waitForShown(
            expected.width,
            [&](const Picture& picture) {
                return testing::differingPixels(picture, expected) == 0;
            },
            limit);
    }

    // The second, from `first` on, whose clock screen the window shows within `limit`; -1 for
    // none. `seconds` must cover `limit` and what went before since the clock was set.
    int shownSecond(platform::ClockTime first, int seconds,
                    std::chrono::milliseconds limit = screenLimit) {
        std::vector<Picture> screens;
        for (int s = 0; s < seconds; ++s) {
            platform::ClockTime t = first;
            t.second += s;
            screens.push_back(clockScreenAt(t));
        }
        int found = -1;
        waitForShown(
            320,
            [&](const Picture& picture) {
                for (int s = 0; s < seconds; ++s) {
                    const auto& screen = screens[static_cast<std::size_t>(s)];
                    if (testing::differingPixels(picture, screen) == 0) found = first.second + s;
                }
                return found >= 0;
            },
            limit);
        return found;
    }

    XSession x_;
    ::e2e::ScratchFolder scratch_ = ::e2e::testScratchFolder("horolux_e2e_");
    std::unique_ptr<RunningProgram> program_;
    std::string window_;
};

TEST_F(ClockOnDisplay, ShowsFaceTimeDateAndWordsAndQueuesTheHourChime) {
    ASSERT_NO_FATAL_FAILURE(start("11:59:39", "11:59:25"));
    const auto tunes = waitForTunes(4, screenLimit);
    const std::vector<std::string> hourChime = {
        "11:59:41 mb ml t90 o1 l4 fagc.p6", "11:59:41 mb ml t90 o1 l4 fgaf.p6",
        "11:59:41 mb ml t90 o1 l4 afgc.p6", "11:59:41 mb ml t90 o1 l4 cgaf1p1"};
    EXPECT_EQ(tunes, hourChime);
    // The whole screen, pixel for pixel: face, hands, "Eleven fifty nine AM", the time and
    // "22-12-26", the help line.
    const int second = shownSecond(testing::at(11, 59, 41), 18);
    EXPECT_GE(second, 41) << "the window shows none of the clock screens from 11:59:41 on";
}

TEST_F(ClockOnDisplay, StrikesTwelveAtNoon) {
    ASSERT_NO_FATAL_FAILURE(start("11:59:58", "11:59:42"));
    const auto tunes = waitForTunes(12, screenLimit);
    EXPECT_EQ(tunes, std::vector<std::string>(12, "12:00:00 mb ms t60 o1 l1 a"));
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(musicLog().size(), 12u) << "nothing more";
}

TEST_F(ClockOnDisplay, HelpShowsAndAnyKeyReturnsToTheClock) {
    ASSERT_NO_FATAL_FAILURE(start("10:20:01", "10:19:50"));
    ASSERT_GE(shownSecond(testing::at(10, 20, 1), 25), 1) << "the clock first";
    pressKey(x_, window_, "F1");
    EXPECT_TRUE(waitForScreen(helpScreen(), screenLimit))
        << "the help file on the 80-column screen";
    pressKey(x_, window_, "space");
    EXPECT_GE(shownSecond(testing::at(10, 20, 2), 57), 2) << "the clock again";
    EXPECT_TRUE(program_->running());
}

// TIME and DATE of the shell on the 80-column screen; Enter alone keeps the system clock as it
// is (no test sets it) and brings the clock back at once.
class ShellKeyOnDisplay : public ClockOnDisplay,
                          public ::testing::WithParamInterface<const char*> {};

// Of the 80-column screen (640 x 200), the first 16 characters of the second row: the start of
// the shell's question ("Enter new time: ", "Enter new date (" and left of the cursor, which
// blinks).
Picture questionPart(const Picture& screen) {
    return testing::cropped(screen, 0, 8, 16 * 8, 8);
}

// That part as the headless clock shows it after the key.
Picture shellQuestionAfter(const char* keyName) {
    ClockRig rig(testing::at(10, 20, 0));
    rig.pressAt(0.5, testing::fKey(std::string(keyName) == "F6" ? 6 : 7));
    rig.runUntil(2); // ends while the shell waits for the answer
    return questionPart(testing::pictureOf(rig.graphics.framebuffer(), rig.graphics.palette()));
}

TEST_P(ShellKeyOnDisplay, EnterAloneReturnsToTheClock) {
    const Picture question = shellQuestionAfter(GetParam());
    ASSERT_NO_FATAL_FAILURE(start("10:20:01", "10:19:50"));
    ASSERT_GE(shownSecond(testing::at(10, 20, 1), 25), 1) << "the clock first";
    pressKey(x_, window_, GetParam());
    EXPECT_TRUE(waitForShown(
        640,
        [&](const Picture& picture) {
            return testing::differingPixels(questionPart(picture), question) == 0;
        },
        screenLimit))
        << "the shell's question instead";
    pressKey(x_, window_, "Return");
    EXPECT_GE(shownSecond(testing::at(10, 20, 2), 57), 2) << "the clock again";
}

INSTANTIATE_TEST_SUITE_P(Keys, ShellKeyOnDisplay, ::testing::Values("F6", "F7"),
                         testing_support::ReadableName());

class EndingKeyOnDisplay : public ClockOnDisplay,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(EndingKeyOnDisplay, EndsTheProgramAndClosesTheWindow) {
    ASSERT_NO_FATAL_FAILURE(start("10:20:01"));
    ASSERT_TRUE(windowExists(x_, window_));
    pressKey(x_, window_, GetParam());
    EXPECT_EQ(program_->waitForExit(screenLimit), 0);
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
