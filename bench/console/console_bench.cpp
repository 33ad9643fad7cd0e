// Console benchmark: processor time while a program waits for a key, and bytes per move of the
// highlight. Prints one table row per figure with its goal.
#include "bench/console/bench_options.h"
#include "bench/console/measurements.h"

#include <cstdio>
#include <stdexcept>

namespace {

// A full 80 x 25 screen is 2,000 cells, so a full redraw takes well over 2,000 bytes. One move
// repaints two menu items of 26 cells and a line of text: a fifth of that at the most.
constexpr double idleGoalPercent = 1.0;
constexpr double moveGoalBytes = 400;

void row(const char* figure, const char* value, const char* goal, bool met) {
    std::printf("%-34s %16s %18s  %s\n", figure, value, goal, met ? "ok" : "MISSED");
}

} // namespace

int main(int argc, char** argv) {
    using namespace bench::console;
    BenchOptions options;
    try {
        options = parseOptions(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "console_bench: %s\n%s", e.what(), usageText().c_str());
        return 2;
    }
    try {
        std::printf("Program: %s\n\n", options.program.c_str());
        const double idle = idleCpuPercent(options);
        const ByteFigures bytes = bytesPerMove(options);
        const double bytesGoal = moveGoalBytes;
        char value[64], goal[64];
        std::printf("%-34s %16s %18s\n", "Figure", "Measured", "Goal");
        std::snprintf(value, sizeof value, "%.3f %%", idle);
        std::snprintf(goal, sizeof goal, "< %.0f %% of a core", idleGoalPercent);
        row(("CPU while waiting " + std::to_string(options.idleSeconds) + " s").c_str(), value,
            goal, idle < idleGoalPercent);
        std::snprintf(value, sizeof value, "%zu bytes", bytes.firstScreen);
        row("First full screen", value, "(reference)", true);
        std::snprintf(value, sizeof value, "%.1f bytes", bytes.perMove);
        std::snprintf(goal, sizeof goal, "< %.0f bytes", bytesGoal);
        row(("Per highlight move (mean of " + std::to_string(options.moves) + ")").c_str(), value,
            goal, bytes.perMove < bytesGoal);
        std::snprintf(value, sizeof value, "%zu .. %zu", bytes.fewest, bytes.most);
        row("Per move, fewest .. most", value, "", true);
        return idle < idleGoalPercent && bytes.perMove < bytesGoal ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "console_bench: %s\n", e.what());
        return 1;
    }
}
