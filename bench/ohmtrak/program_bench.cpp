// The real ohmtrak in a pseudo-terminal making a 100,000-row block table with hard copy to a
// file: wall time of the table, and the program's CPU time and peak memory over the whole run.
// Prints the figures; run it by hand from a build: bin/ohmtrak_program_bench [STEP] (a step of
// 0.1 makes it a 10,000-row table).
// (Idle CPU and bytes per key: bin/console_bench --program bin/ohmtrak --ready "Display Help".)
#include "testing/pty/calculator_steps.h"
#include "testing/pty/pty_session.h"
#include "testing/pty/scratch_folder.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

// -200 to 799.99 degC in steps of 0.01: 100,000 rows.
const char* const tableStart = "-200";
const char* const tableEnd = "799.99";
const char* tableStep = "0.01";

long countLines(const fs::path& path) {
    std::ifstream in(path);
    long lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
}

void enter(e2e::PtySession& s, const std::string& text) {
    s.send(text + e2e::key::enter());
}

// Hard copy on, then the block dialog; returns the wall time from "y" to the end of the table.
double runTable(e2e::PtySession& s) {
    s.send(std::string{'6', '\r', '4', '\r'});
    enter(s, tableStart);
    enter(s, tableEnd);
    enter(s, tableStep);
    s.waitForText("OK ? (Y/N)");
    s.settle();
    const auto start = std::chrono::steady_clock::now();
    s.send("y");
    if (!s.waitForText("Press Esc key to return to menu", 0, 600000)) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) tableStep = argv[1];
    const e2e::ScratchFolder scratch("ohmtrak_bench_");
    const fs::path& folder = scratch.path();
    const fs::path printout = folder / "printout.txt";
    double wall = -1;
    {
        e2e::PtySession s;
        e2e::startCalculator(s, "ohmtrak", {{"LPT1", printout.string()}}, folder.string());
        wall = runTable(s);
        s.send(e2e::key::esc());
        e2e::atMainMenu(s);
        e2e::exitCalculator(s);
    }
    // The program is this process's only child, and it has ended.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    std::printf("block table %s to %s step %s with hard copy: %ld print-out lines\n", tableStart,
                tableEnd, tableStep, countLines(printout));
    std::printf("  table wall time    %.2f s\n", wall);
    std::printf("  program CPU time   %.2f s (whole run)\n",
                seconds(usage.ru_utime) + seconds(usage.ru_stime));
    std::printf("  program peak RSS   %ld kB\n", usage.ru_maxrss);
    return wall < 0 ? 1 : 0;
}
