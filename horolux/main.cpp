// horolux: the analogue desk clock, in a window.
#include "horolux/clock.h"
#include "horolux/music_log.h"
#include "horolux/no_printer.h"
#include "horolux/pass_pacing.h"
#include "horolux/version.h"
#include "platform/data_files.h"
#include "platform/graphics/sdl_backend.h"
#include "platform/program_arguments.h"
#include "platform/real_clock.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

namespace {

constexpr platform::ProgramInfo info{
    "horolux", horolux::versionNumber,
    "An analogue desk clock with chimes and a reminder alarm, in a window."};

int runClock() {
    auto backend = platform::graphics::makeWindowBackend("horolux");
    platform::RealSystemClock clock;
    horolux::NoPrinter printer;
    platform::graphics::GraphicsServices graphics(*backend, clock, printer,
                                                  platform::programFolder());
    horolux::Clock desk{graphics, {}, nullptr, [] {
                            return horolux::msUntilNextSecond(std::chrono::system_clock::now());
                        }};
    if (const char* log = std::getenv("HOROLUX_MUSIC_LOG"); log && *log) {
        desk.onTune = horolux::musicLog(log, clock, std::cerr);
    }
    try {
        horolux::startClock(desk);
    } catch (const platform::ProgramExit& exit) {
        return exit.status;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (const auto parsed = platform::handleArguments(argc, argv, info); parsed.exit) {
        return platform::reportArguments(info, *parsed.exit);
    }
    // Only a real display will do: without one SDL would fall back to its invisible offscreen
    // driver and the clock would run unseen. A driver the user names is taken as it is.
    ::setenv("SDL_VIDEODRIVER", "x11,wayland,KMSDRM", 0);
    // A music log whose reader quits gives a write error, not a dead clock.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return runClock();
    } catch (const platform::graphics::WindowError& e) {
        std::fprintf(stderr, "horolux: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "horolux: %s\n", e.what());
        return 1;
    }
}
