// horolux: the analogue desk clock, in a window.
#include "horolux/clock.h"
#include "horolux/music_log.h"
#include "horolux/no_printer.h"
#include "horolux/pass_pacing.h"
#include "horolux/version.h"
#include "platform/data_files.h"
#include "platform/graphics/sdl_backend.h"
#include "platform/interrupt.h"
#include "platform/program_arguments.h"
#include "platform/real_clock.h"
#include "platform/signal_rules.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

namespace {

constexpr platform::ProgramInfo info{
    "horolux", horolux::versionNumber,
    "An analogue desk clock with chimes and a reminder alarm, in a window."};

// The clock ends in order on every signal that would end it (the next wait throws
// ProgramExit); its window and sound are closed before the signal is raised again.
void onEndRequest(int sig) {
    platform::requestInterrupt(sig);
}

// Runs until ProgramExit (Esc, the window closed, a signal), which may come at any wait, the
// first ones while the clock is being set up included.
[[noreturn]] void runClock() {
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
    horolux::startClock(desk);
}

} // namespace

int main(int argc, char** argv) {
    if (const auto parsed = platform::handleArguments(argc, argv, info); parsed.exit) {
        return platform::reportArguments(info, *parsed.exit);
    }
    // Only a real display will do: without one SDL would fall back to its invisible offscreen
    // driver and the clock would run unseen. A driver the user names is taken as it is.
    ::setenv("SDL_VIDEODRIVER", "x11,wayland,KMSDRM", 0);
    // Installed before SDL starts, which then leaves SIGINT and SIGTERM to these handlers. A
    // music log whose reader quits gives a write error (SIGPIPE ignored), not a dead clock;
    // the fatal signals keep their default action, as there is no terminal to put back.
    platform::installSignalRules(onEndRequest, nullptr);
    try {
        runClock();
    } catch (const platform::ProgramExit& end) {
        // The window and the sound were closed as runClock was left.
        if (end.signal != 0) platform::raiseAgain(end.signal);
        return end.status;
    } catch (const platform::graphics::WindowError& e) {
        std::fprintf(stderr, "horolux: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "horolux: %s\n", e.what());
        return 1;
    }
}
