// horolux_startup_bench [RUNS]: the time from starting the clock program in a window on a
// virtual X display until its window shows, and until the window shows a complete clock screen
// (face, hands, words, time and date, pixel for pixel as the headless clock draws it), over RUNS
// runs (3 unless told). The time of day comes from libfaketime so that the expected screens are
// known. The window is read back as fast as xwd allows, so the second figure is late by at most
// one read-back. Prints two lines of "median_ms=... min_ms=... max_ms=... runs=...".
#include "bench/report_tools/startup_figures.h"
#include "testing/horolux/clock_rig.h"
#include "testing/horolux/x_session.h"
#include "testing/pty/scratch_folder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using horolux::testing::Picture;

constexpr int startHour = 10, startMinute = 20, startSecond = 1;
constexpr int secondsToWatch = 4;

// What the headless clock shows once `time` has come (started a second before it).
Picture clockScreenAt(platform::ClockTime time) {
    time.second -= 1;
    horolux::testing::ClockRig rig(time);
    rig.runUntil(1.5);
    return horolux::testing::pictureOf(rig.graphics.framebuffer(), rig.graphics.palette());
}

std::vector<Picture> expectedScreens() {
    std::vector<Picture> screens;
    for (int s = 0; s < secondsToWatch; ++s)
        screens.push_back(
            clockScreenAt(horolux::testing::at(startHour, startMinute, startSecond + s)));
    return screens;
}

bool showsOneOf(const Picture& shown, const std::vector<Picture>& screens) {
    for (const Picture& screen : screens)
        if (horolux::testing::differingPixels(shown, screen) == 0) return true;
    return false;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct StartTimes {
    double window = -1;
    double screen = -1;
};

StartTimes oneStart(const horolux::e2e::XSession& x, const std::vector<Picture>& screens,
                    const fs::path& scratch) {
    char startTime[16];
    std::snprintf(startTime, sizeof startTime, "%02d:%02d:%02d", startHour, startMinute,
                  startSecond);
    StartTimes times;
    const auto start = Clock::now();
    horolux::e2e::RunningProgram program(
        horolux::e2e::clockRun(HOROLUX_PROGRAM, x, startTime, scratch));
    const auto window = horolux::e2e::findWindow(x, program.pid(), 10s);
    if (!window) return times;
    times.window = msSince(start);
    while (Clock::now() - start < 10s) {
        const auto shown = horolux::e2e::screenshot(x, *window, scratch);
        if (shown && showsOneOf(horolux::e2e::unscaled(*shown, 320, 200), screens)) {
            times.screen = msSince(start);
            break;
        }
    }
    return times;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const e2e::ScratchFolder scratchFolder("horolux_startup_bench_");
    const fs::path& scratch = scratchFolder.path();
    const std::vector<Picture> screens = expectedScreens();
    std::vector<double> windows, completeScreens;
    {
        horolux::e2e::XSession x;
        for (int i = 0; i < runs; ++i) {
            const StartTimes t = oneStart(x, screens, scratch);
            if (t.window < 0 || t.screen < 0) {
                std::fprintf(stderr, "horolux_startup_bench: %s\n",
                             t.window < 0 ? "no window" : "no complete clock screen");
                return 1;
            }
            windows.push_back(t.window);
            completeScreens.push_back(t.screen);
        }
    }
    bench::report::printStartupTimes("window", windows);
    bench::report::printStartupTimes("screen", completeScreens);
    return 0;
}
