// The real voltex in a pseudo-terminal: a 100,000-row block table with hard copy to a file
// (wall time, peak memory of the program, whether the table scrolled visibly while it ran), and
// the CPU the program uses while it waits in the main menu.
#include "bench/program_figures/idle_cpu.h"
#include "bench/program_figures/process_figures.h"
#include "testing/pty/calculator_steps.h"
#include "testing/pty/pty_session.h"
#include "testing/pty/scratch_folder.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct TableFigures {
    double seconds = 0;
    long peakKb = 0;
    int distinctBottomRows = 0; // different texts seen on row 22 while the table ran
    std::uintmax_t printoutBytes = 0;
};

TableFigures blockTable(const fs::path& folder, const std::string& step, bool hardCopy) {
    const fs::path printout = folder / "table.txt";
    fs::remove(printout);
    e2e::PtySession s;
    e2e::startCalculator(s, "voltex", {{"LPT1", printout.string()}}, folder.string());
    s.send(hardCopy ? "6\r4\r" : "4\r");
    s.waitForText("Start point");
    s.send("-270\r1372\r" + step + "\r");
    s.waitForText("OK ? (Y/N)");
    s.settle();
    std::set<std::string> seen;
    const auto start = Clock::now();
    s.send("y");
    s.waitFor(
        [&seen](const e2e::PtySession& p) {
            seen.insert(p.rowText(22));
            return p.contains("Press Esc key to return to menu");
        },
        120000);
    TableFigures f;
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.peakKb = bench::program_figures::statusKb(s.pid(), "VmHWM");
    f.distinctBottomRows = static_cast<int>(seen.size());
    f.printoutBytes = hardCopy ? fs::file_size(printout) : 0;
    s.send("\x1b");
    e2e::atMainMenu(s);
    e2e::exitCalculator(s);
    return f;
}

double idleCpuPercent(const fs::path& folder, int seconds) {
    e2e::PtySession s;
    e2e::startCalculator(s, "voltex", {}, folder.string());
    const double percent = bench::program_figures::idleCpuPercent(s, seconds);
    e2e::exitCalculator(s);
    return percent;
}

} // namespace

int main() {
    const e2e::ScratchFolder scratch("voltex_bench_");
    const fs::path& folder = scratch.path();
    // Type K from -270 to 1372 degrees in steps of 0.1642 and 0.01642: 10,001 and 100,001 rows.
    const TableFigures small = blockTable(folder, "0.1642", true);
    const TableFigures table = blockTable(folder, "0.01642", true);
    const TableFigures screenOnly = blockTable(folder, "0.01642", false);
    std::printf("block table, 10,000 rows with hard copy:  %.2f s, peak memory %ld kB\n",
                small.seconds, small.peakKb);
    std::printf("block table, 100,000 rows with hard copy: %.2f s, peak memory %ld kB, print-out "
                "%ju bytes, %d different bottom rows seen while it ran\n",
                table.seconds, table.peakKb, table.printoutBytes, table.distinctBottomRows);
    std::printf("block table, 100,000 rows, screen only:   %.2f s, peak memory %ld kB\n",
                screenOnly.seconds, screenOnly.peakKb);
    std::printf("idle in the main menu: %.3f %% of a core over 5 s\n", idleCpuPercent(folder, 5));
    return 0;
}
