// The 100,000-row block table of each calculator in a pseudo-terminal, three ways, in turn and
// several times, so that the machine's load falls on all three alike: on the screen only; with
// hard copy to a file; and the floor program writing the same screen updates from a recording of
// the table (no calculation, no shell). Prints the median wall time of each, from "y" to the
// last row shown, and the ratios: the screen-only table to its floor, and the table with hard
// copy to the screen-only one.
//
// screen_table_bench [RUNS [PROGRAM]]: RUNS of each (5 unless given), for both calculators or
// the one named.
#include "testing/pty/calculator_steps.h"
#include "testing/pty/pty_session.h"
#include "testing/pty/scratch_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int tableTimeoutMs = 120000;
constexpr const char* lastRow = "Press Esc key to return to menu";

struct TableRun {
    const char* program;
    const char* start;
    const char* end;
    const char* step;
};

// 100,001 rows of type K, and 100,000 rows of a platinum thermometer.
const TableRun tables[] = {
    {"voltex", "-270", "1372", "0.01642"},
    {"ohmtrak", "-200", "799.99", "0.01"},
};

// From "y" at the confirmation to the table's last row on the screen.
double timeTable(e2e::PtySession& s) {
    s.waitForText("OK ? (Y/N)");
    s.settle();
    const auto start = Clock::now();
    s.send("y");
    if (!s.waitForText(lastRow, 0, tableTimeoutMs))
        throw std::runtime_error("the table did not end");
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double calculatorTable(const TableRun& t, const fs::path& folder, bool hardCopy) {
    e2e::PtySession s;
    const std::string printout = (folder / "table.txt").string();
    if (!e2e::startCalculator(s, t.program, {{"LPT1", printout}}, folder.string()))
        throw std::runtime_error(std::string(t.program) + " did not start");
    s.send(hardCopy ? "6\r4\r" : "4\r");
    s.waitForText("Start point");
    s.send(std::string(t.start) + "\r" + t.end + "\r" + t.step + "\r");
    const double seconds = timeTable(s);
    s.send(e2e::key::esc());
    e2e::atMainMenu(s);
    e2e::exitCalculator(s);
    return seconds;
}

double floorTable(const fs::path& recording, const fs::path& folder) {
    e2e::PtySession s;
    s.start(e2e::programPath("screen_table_floor"), {recording.string()},
            {{"LPT1", (folder / "table.txt").string()}}, 25, 80, folder.string());
    const double seconds = timeTable(s);
    s.send(e2e::key::esc());
    if (!s.waitExit().ended) throw std::runtime_error("the floor program did not end");
    return seconds;
}

void record(const TableRun& t, const fs::path& file) {
    const std::string command = e2e::programPath("record_screen_table") + " " + t.program + " " +
                                t.start + " " + t.end + " " + t.step + " '" + file.string() + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error(std::string("the table of ") + t.program + " was not recorded");
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string only = argc > 2 ? argv[2] : "";
    try {
        const e2e::ScratchFolder scratch("screen_table_bench_");
        for (const TableRun& t : tables) {
            if (!only.empty() && only != t.program) continue;
            const fs::path recording = scratch.path() / (std::string(t.program) + ".table");
            record(t, recording);
            std::vector<double> screen, floor, hardCopy;
            for (int i = 0; i < runs; ++i) {
                screen.push_back(calculatorTable(t, scratch.path(), false));
                floor.push_back(floorTable(recording, scratch.path()));
                hardCopy.push_back(calculatorTable(t, scratch.path(), true));
            }
            const double s = median(screen), f = median(floor), h = median(hardCopy);
            std::printf("%s: screen only %.3f s; floor %.3f s; with hard copy %.3f s; "
                        "screen only / floor %.2f; hard copy / screen only %.2f\n",
                        t.program, s, f, h, s / f, h / s);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screen_table_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
