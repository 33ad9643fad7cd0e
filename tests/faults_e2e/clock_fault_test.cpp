// The clock's faults on a virtual X display: its window closed by the window manager, no audio
// device, a music log that cannot be written, a help file that is missing, and signals.
#include "testing/graphics/headless_graphics.h"
#include "testing/headless.h"
#include "testing/horolux/clock_rig.h"
#include "testing/horolux/picture.h"
#include "testing/horolux/x_session.h"
#include "testing/pty/test_scratch_folder.h"
#include "tests/faults_e2e/window_close.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace faults {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using horolux::e2e::RunningProgram;
using horolux::testing::Picture;

// The top `rows` text rows (8 pixels each) of a picture.
Picture topRows(const Picture& picture, int rows) {
    return horolux::testing::cropped(picture, 0, 0, picture.width, rows * 8);
}

// The 80-column screen with "File not found" on its first row, as the graphics services draw it.
Picture fileNotFoundScreen() {
    platform::graphics::HeadlessGraphics backend;
    platform::FakeClock clock;
    platform::MemoryPrinter printer;
    platform::graphics::GraphicsServices graphics(backend, clock, printer, ".");
    graphics.setScreenMode(2);
    graphics.console().printText("File not found");
    return topRows(horolux::testing::pictureOf(graphics.framebuffer(), graphics.palette()), 2);
}

// Waits on the window and the program are generous: they end as soon as what they wait for
// happens, and a machine busy with other work may take many seconds to start and draw.
constexpr auto windowLimit = 30s;
constexpr auto screenLimit = 20s;

class ClockFault : public ::testing::Test {
  protected:
    void TearDown() override { program.reset(); }

    // Starts the clock at 10:20:01 and waits until its window shows it; the clock runs from
    // there.
    void start(const fs::path& binary) {
        ASSERT_NO_FATAL_FAILURE(startStanding(binary, "10:20:01", {{"SDL_AUDIODRIVER", "dummy"}}));
        horolux::e2e::setClockTime(scratch, "10:20:01");
    }

    // Starts the clock standing at 11:59:42 and, once its window shows that moment, sets it to
    // 11:59:58: noon comes two seconds later to a clock that has looked at its time before,
    // however long the start took (a clock started after noon rightly strikes nothing).
    void startBeforeNoon(const std::string& audioDriver,
                         std::map<std::string, std::string> environment = {}) {
        environment.emplace("SDL_AUDIODRIVER", audioDriver);
        ASSERT_NO_FATAL_FAILURE(startStanding(HOROLUX_PROGRAM, "11:59:42", environment));
        horolux::e2e::setClockTime(scratch, "11:59:58");
    }

    // Starts `binary` with its clock standing at `time` and waits until the window shows the
    // clock at that moment: the window alone shows before the program first looks at its clock.
    void startStanding(const fs::path& binary, const std::string& time,
                       const std::map<std::string, std::string>& environment) {
        program = std::make_unique<RunningProgram>(
            horolux::e2e::settableClockRun(binary, x, time, scratch, environment));
        ASSERT_NO_FATAL_FAILURE(waitForWindow());
        ASSERT_TRUE(horolux::e2e::waitForFirstClockScreen(x, window, scratch, time, screenLimit))
            << "no clock at " << time << "; the program " << (program->running() ? "runs" : "ended")
            << " and wrote:\n"
            << e2e::readFile(scratch / "program.log");
    }

    void waitForWindow() {
        const auto found = horolux::e2e::findWindow(x, program->pid(), windowLimit);
        ASSERT_TRUE(found) << "no window; the program " << (program->running() ? "runs" : "ended")
                           << " and wrote:\n"
                           << e2e::readFile(scratch / "program.log");
        window = *found;
    }

    std::size_t tunesLogged() const {
        return horolux::e2e::fileLines(scratch / "music.log").size();
    }

    // Waits until the window's top rows are (or are no longer) the given picture.
    bool waitForTop(const Picture& expected, bool shown, std::chrono::milliseconds limit) {
        return horolux::e2e::waitForShown(
            x, window, scratch, expected.width,
            [&](const Picture& screen) {
                return (horolux::testing::differingPixels(topRows(screen, 2), expected) == 0) ==
                       shown;
            },
            limit);
    }

    horolux::e2e::XSession x;
    e2e::ScratchFolder scratchFolder = e2e::testScratchFolder("faults_e2e_clock_");
    const fs::path& scratch = scratchFolder.path();
    std::unique_ptr<RunningProgram> program;
    std::string window;
};

TEST_F(ClockFault, WindowClosedByTheWindowManagerEndsTheProgramCleanly) {
    ASSERT_NO_FATAL_FAILURE(start(HOROLUX_PROGRAM));
    ASSERT_TRUE(askWindowToClose(x.display(), window));
    EXPECT_EQ(program->waitForExit(screenLimit), 0) << "the clock said:\n"
                                                    << e2e::readFile(scratch / "program.log");
    EXPECT_FALSE(horolux::e2e::windowExists(x, window));
}

// With no sound card the chimes are still played in time, silently: noon strikes twelve. The
// terminal gets one quiet line at most, never the sound libraries' own complaints (ALSA with
// a configuration that knows no card stands for a machine without one).
struct AudioCase {
    const char* name;
    const char* driver;
    std::size_t linesOut; // on standard output and error
};

class NoAudioDevice : public ClockFault, public ::testing::WithParamInterface<AudioCase> {};

TEST_P(NoAudioDevice, ClockRunsAndStrikesInSilence) {
    const fs::path noCards = scratch / "asound.conf";
    std::ofstream(noCards).close(); // an empty configuration: no sound cards
    ASSERT_NO_FATAL_FAILURE(
        startBeforeNoon(GetParam().driver, {{"ALSA_CONFIG_PATH", noCards.string()}}));
    const auto end = std::chrono::steady_clock::now() + screenLimit;
    while (tunesLogged() < 12 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(tunesLogged(), 12u);
    EXPECT_TRUE(program->running());
    horolux::e2e::pressKey(x, window, "Escape");
    EXPECT_EQ(program->waitForExit(screenLimit), 0);
    const auto output = horolux::e2e::fileLines(scratch / "program.log");
    ASSERT_EQ(output.size(), GetParam().linesOut);
    for (const auto& line : output) {
        EXPECT_EQ(line, "horolux: no sound device; the music plays in silence");
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoAudioDevice,
                         ::testing::Values(AudioCase{"Dummy", "dummy", 0},
                                           AudioCase{"NoSuchDriver", "nosuchdevice", 1},
                                           AudioCase{"AlsaWithoutACard", "alsa", 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The clock screens from noon on, a second apart, as the clock shows them when it stood at
// 11:59:42 and was set to 11:59:58 (startBeforeNoon): the window shows one of them once the
// clock has run through noon and its strikes.
std::vector<Picture> screensFromNoon(int seconds) {
    horolux::testing::ClockRig rig(horolux::testing::at(11, 59, 42));
    rig.setClockAt(0.5, horolux::testing::at(11, 59, 58));
    for (int s = 0; s < seconds; ++s) rig.snapshotAt(3.0 + s); // half a second into 12:00:s
    rig.runUntil(3.0 + seconds);
    std::vector<Picture> screens;
    for (std::size_t n = 0; n < static_cast<std::size_t>(seconds); ++n) {
        screens.push_back(horolux::testing::pictureOf(rig.snapshot(n), rig.graphics.palette()));
    }
    return screens;
}

// A music log that cannot be written: one line on standard error, and the clock runs on (it
// strikes noon and ends at Esc, which only a running loop sees).
class UnusableMusicLog : public ClockFault, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnusableMusicLog, IsReportedOnceAndTheClockRunsOn) {
    const fs::path log = scratch / "unusable";
    if (GetParam() == std::string("PipeWithoutReader")) {
        ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    } else {
        fs::create_directories(log);
    }
    // Seconds enough to cover the wait: the window shows a second from noon on within it.
    const auto fromNoon = screensFromNoon(static_cast<int>(screenLimit / 1s) + 10);
    ASSERT_NO_FATAL_FAILURE(startBeforeNoon("dummy", {{"HOROLUX_MUSIC_LOG", log.string()}}));
    EXPECT_TRUE(horolux::e2e::waitForShown(
        x, window, scratch, fromNoon[0].width,
        [&](const Picture& shown) {
            return std::any_of(fromNoon.begin(), fromNoon.end(), [&](const Picture& screen) {
                return horolux::testing::differingPixels(shown, screen) == 0;
            });
        },
        screenLimit))
        << "the clock past the strikes of noon, each a tune it cannot log";
    horolux::e2e::pressKey(x, window, "Escape");
    EXPECT_EQ(program->waitForExit(screenLimit), 0) << "the clock's loop runs";
    const auto output = horolux::e2e::fileLines(scratch / "program.log");
    ASSERT_EQ(output.size(), 1u);
    EXPECT_EQ(output[0].find("horolux: the music log " + log.string() + " cannot be written"), 0u)
        << output[0];
}

INSTANTIATE_TEST_SUITE_P(Logs, UnusableMusicLog, ::testing::Values("PipeWithoutReader", "Folder"),
                         testing_support::ReadableName());

// A copy of the program with no help file beside it.
fs::path withoutHelpFile(const fs::path& scratch) {
    const fs::path alone = scratch / "bin" / "horolux";
    fs::create_directories(alone.parent_path());
    fs::copy_file(HOROLUX_PROGRAM, alone);
    return alone;
}

class ClockOnHelpScreen : public ClockFault {
  protected:
    // Started without its help file, F1 pressed: the help screen says "File not found" and
    // waits for a key with no time limit.
    void startOnHelpScreen() {
        ASSERT_NE(std::count(notFound.rgb.begin(), notFound.rgb.end(), notFound.rgb[0]),
                  static_cast<std::ptrdiff_t>(notFound.rgb.size()))
            << "the expected rows show text";
        // Not before F1: the start waits until the window shows the clock screen.
        ASSERT_NO_FATAL_FAILURE(start(withoutHelpFile(scratch)));
        horolux::e2e::pressKey(x, window, "F1");
        ASSERT_TRUE(waitForTop(notFound, true, screenLimit))
            << "\"File not found\" on the help screen";
    }

    const Picture notFound = fileNotFoundScreen();
};

// A signal that would end the clock ends it in order, on the clock face and on a screen that
// waits for a key: the window is closed and the clock ends by the signal.
struct ClockSignalCase {
    const char* name;
    int signal;
    bool onHelpScreen;
};

void PrintTo(const ClockSignalCase& c, std::ostream* out) {
    *out << c.name;
}

class ClockSignal : public ClockOnHelpScreen,
                    public ::testing::WithParamInterface<ClockSignalCase> {};

TEST_P(ClockSignal, ClosesTheWindowAndEndsByTheSignal) {
    const ClockSignalCase& c = GetParam();
    if (c.onHelpScreen) {
        ASSERT_NO_FATAL_FAILURE(startOnHelpScreen());
    } else {
        ASSERT_NO_FATAL_FAILURE(start(HOROLUX_PROGRAM));
    }
    ::kill(program->pid(), c.signal);
    const auto status = program->waitForExit(screenLimit);
    std::string said;
    for (const auto& line : horolux::e2e::fileLines(scratch / "program.log")) said += line + "\n";
    EXPECT_EQ(status, 128 + c.signal) << "the clock said:\n" << said;
    EXPECT_FALSE(horolux::e2e::windowExists(x, window));
}

INSTANTIATE_TEST_SUITE_P(Signals, ClockSignal,
                         ::testing::Values(ClockSignalCase{"TERM", SIGTERM, false},
                                           ClockSignalCase{"USR1", SIGUSR1, false},
                                           ClockSignalCase{"INT on help", SIGINT, true},
                                           ClockSignalCase{"ALRM on help", SIGALRM, true}),
                         testing_support::ReadableName());

TEST_F(ClockOnHelpScreen, MissingHelpFileSaysFileNotFoundAndAnyKeyReturns) {
    ASSERT_NO_FATAL_FAILURE(startOnHelpScreen());
    horolux::e2e::pressKey(x, window, "space");
    EXPECT_TRUE(waitForTop(notFound, false, screenLimit)) << "the clock again";
    EXPECT_TRUE(program->running());
    horolux::e2e::pressKey(x, window, "Escape");
    const auto status = program->waitForExit(screenLimit);
    std::string said;
    for (const auto& line : horolux::e2e::fileLines(scratch / "program.log")) said += line + "\n";
    EXPECT_EQ(status, 0) << "the clock said:\n" << said;
}

} // namespace
} // namespace faults
