/*
 * Samples the program's processor time around a timed wait and divides the difference by the time
 * that really passed.
 */
#include "bench/program_figures/idle_cpu.h"

#include "bench/program_figures/process_figures.h"

#include <chrono>

namespace bench::program_figures {

double idleCpuPercent(e2e::PtySession& session, int seconds) {
    using Clock = std::chrono::steady_clock;
    const double before = cpuSeconds(session.pid());
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    while (Clock::now() < end) session.pump(100); // reads any output
    const double used = cpuSeconds(session.pid()) - before;
    // Measured afresh, since the last pump may run past end; 0.05 s used in 5 s gives 1.
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    return 100 * used / wall;
}

} // namespace bench::program_figures
