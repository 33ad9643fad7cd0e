// graphics_idle_cpu_bench [seconds [poll|idle]]: the processor share of a window that is redrawn
// once a second, on a virtual X display (SDL's own headless drivers wake a thousand times a second,
// so only a real X server shows the true cost). Two loops are measured, each for `seconds` (default
// 10): one that polls readKey without pause, as the clock's main loop does, and one that idles
// between passes.
#include "platform/graphics/sdl_backend.h"
#include "platform/real_clock.h"
#include "testing/graphics/clock_pictures.h"
#include "testing/headless.h"
#include "testing/process/child_process.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace platform::graphics;

namespace {

double processorSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

struct Result {
    double share; // percent of one core
    int redraws;
};

Result run(double seconds, bool idleBetweenPasses) {
    auto backend = makeWindowBackend("idle cpu");
    platform::RealSystemClock clock;
    platform::MemoryPrinter printer;
    GraphicsServices gfx(*backend, clock, printer, ".");
    drawClockFacePicture(gfx);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processorSeconds();
    std::string last = gfx.currentTime();
    int angle = 0, redraws = 0;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
           seconds) {
        gfx.console().readKey();
        const std::string now = gfx.currentTime();
        if (now != last) {
            last = now;
            gfx.drawCommands("C2 TA" + std::to_string(angle) + "NU78");
            angle = angle <= -354 ? 0 : angle - 6;
            gfx.drawCommands("C3 TA" + std::to_string(angle) + "NU78");
            ++redraws;
        }
        if (idleBetweenPasses) gfx.idle(100);
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {100.0 * (processorSeconds() - cpuStart) / wall, redraws};
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    ChildProcess xvfb(
        {"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, 3);
    std::string display;
    if (!xvfb.readLine(display, 10000)) {
        std::fprintf(stderr, "graphics_idle_cpu_bench: Xvfb did not start\n");
        return 1;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    const std::string only = argc > 2 ? argv[2] : "";
    for (bool idle : {false, true}) {
        if ((only == "poll" && idle) || (only == "idle" && !idle)) continue;
        const Result r = run(seconds, idle);
        std::printf("%-32s %6.2f %% of a core, %d redraws in %.0f s\n",
                    idle ? "idle(100) between passes:" : "readKey polled without pause:", r.share,
                    r.redraws, seconds);
    }
    return 0;
}
