#pragma once
// The two figures of the console benchmark, measured on a program in a pseudo-terminal.
#include "bench/console/bench_options.h"

#include <cstddef>

namespace bench::console {

struct ByteFigures {
    std::size_t firstScreen = 0; // everything up to the ready screen
    double perMove = 0;          // mean over the moves
    std::size_t fewest = 0;
    std::size_t most = 0;
};

// Percent of one core the program uses while it waits for a key for idleSeconds.
double idleCpuPercent(const BenchOptions& options);
// Bytes sent to the terminal per move of the highlight.
ByteFigures bytesPerMove(const BenchOptions& options);

} // namespace bench::console
