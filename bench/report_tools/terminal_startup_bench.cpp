// terminal_startup_bench PROGRAM [RUNS]: the time from starting a terminal program of this build
// in a pseudo-terminal until its main menu is complete ("Display Help" on row 23), over RUNS runs
// (7 unless told). Prints one line: "startup median_ms=... min_ms=... max_ms=... runs=...".
#include "bench/report_tools/startup_figures.h"
#include "testing/pty/pty_session.h"
#include "testing/pty/scratch_folder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One run from the spawn to the complete main menu; -1 when the menu never came.
double oneStart(const std::string& program, const fs::path& folder) {
    e2e::PtySession s;
    const auto start = Clock::now();
    s.start(program, {}, {}, 25, 80, folder.string());
    if (!s.waitForText("Display Help", 23, 10000)) return -1;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    s.send(e2e::key::esc() + "y");
    s.waitExit();
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: terminal_startup_bench PROGRAM [RUNS]\n");
        return 2;
    }
    const std::string program = e2e::programPath(argv[1]);
    if (!fs::exists(program)) {
        std::fprintf(stderr, "terminal_startup_bench: no program %s in this build\n", argv[1]);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const e2e::ScratchFolder scratch("startup_bench_");
    const fs::path& folder = scratch.path();
    std::vector<double> times;
    try {
        for (int i = 0; i < runs; ++i) {
            const double ms = oneStart(program, folder);
            if (ms < 0) {
                std::fprintf(stderr, "terminal_startup_bench: %s showed no main menu\n", argv[1]);
                return 1;
            }
            times.push_back(ms);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "terminal_startup_bench: %s\n", e.what());
        return 1;
    }
    bench::report::printStartupTimes("startup", times);
    return 0;
}
