// How long the clock's drawing takes on the framebuffer: the whole face (circle, fill and 18
// marks), its parts, and the redraw of one second (three hands erased and drawn, the hub).
#include "testing/graphics/clock_pictures.h"
#include "testing/graphics/headless_graphics.h"
#include "testing/headless.h"

#include <benchmark/benchmark.h>

using namespace platform::graphics;

namespace {

struct Screen {
    HeadlessGraphics backend;
    platform::FakeClock clock;
    platform::MemoryPrinter printer;
    GraphicsServices gfx{backend, clock, printer, "."};
};

void wholeFace(benchmark::State& state) {
    Screen s;
    for (auto _ : state) drawClockFacePicture(s.gfx);
}
BENCHMARK(wholeFace)->Unit(benchmark::kMicrosecond);

void rimAndFill(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.gfx.drawCircle(160, 100, 109, 3);
        s.gfx.fillArea(0, 0, 2, 3);
    }
}
BENCHMARK(rimAndFill)->Unit(benchmark::kMicrosecond);

void oneSecond(benchmark::State& state) {
    Screen s;
    drawClockFacePicture(s.gfx);
    const std::string minute = "bm160,100 BL2 U60 H2 U10 E2 R4 F2 D10 G2 D60 BL2";
    const std::string hour = "bm160,100 BH2 U40 H5 E7 F7 G5 D40 BG2";
    int second = 0;
    for (auto _ : state) {
        const int old = -6 * second, now = -6 * ((second + 1) % 60);
        second = (second + 1) % 60;
        s.gfx.drawCommands("C2 TA" + std::to_string(old) + "NU78");
        s.gfx.drawCommands("C3 TA" + std::to_string(now) + "NU78");
        s.gfx.drawCommands("C3 TA-90" + minute);
        s.gfx.drawCommands("C3 TA-105" + hour);
        for (int r : {2, 4, 6}) s.gfx.drawCircle(160, 100, r, 3);
    }
}
BENCHMARK(oneSecond)->Unit(benchmark::kMicrosecond);

} // namespace
