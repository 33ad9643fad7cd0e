// The clock's work per pass on the headless back end: a pass that sees a new second (the words,
// the time and date, all three hands and the hub redrawn) and one that sees the same second.
#include "horolux/clock.h"
#include "horolux/no_printer.h"
#include "testing/graphics/headless_graphics.h"

#include <benchmark/benchmark.h>

namespace {

struct BenchClock {
    platform::graphics::HeadlessGraphics backend;
    platform::graphics::FollowingClock time{backend.clock(), {2026, 12, 22, 10, 8, 29}};
    horolux::NoPrinter printer;
    platform::graphics::GraphicsServices graphics{backend, time, printer, "."};
    horolux::Clock clock{graphics, {}, nullptr, nullptr};

    BenchClock() {
        horolux::setUpClock(clock);
        clock.state.chimesOn = false; // no tunes: the queue would make the fake clock jump
        horolux::buildClockScreen(clock);
        horolux::clockPass(clock);
    }
};

void secondRedraw(benchmark::State& state) {
    BenchClock b;
    const auto changesBefore = b.graphics.framebuffer().changeCount();
    for (auto _ : state) {
        b.backend.fakeClock().advance(1.0);
        horolux::clockPass(b.clock);
    }
    const auto changes = b.graphics.framebuffer().changeCount() - changesBefore;
    state.counters["pixel_changes_per_redraw"] =
        benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(secondRedraw)->Unit(benchmark::kMicrosecond);

void passWithinTheSecond(benchmark::State& state) {
    BenchClock b;
    for (auto _ : state) horolux::clockPass(b.clock);
}
BENCHMARK(passWithinTheSecond)->Unit(benchmark::kMicrosecond);

} // namespace
