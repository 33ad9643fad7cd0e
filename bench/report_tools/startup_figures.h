#pragma once
// The start-up times of several runs, summed up as one line a script can read.
#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench::report {

// Prints "<label> median_ms=M min_ms=A max_ms=B runs=N"; nothing for no runs.
inline void printStartupTimes(const char* label, std::vector<double> milliseconds) {
    if (milliseconds.empty()) return;
    std::sort(milliseconds.begin(), milliseconds.end());
    const std::size_t n = milliseconds.size();
    const double median =
        n % 2 ? milliseconds[n / 2] : (milliseconds[n / 2 - 1] + milliseconds[n / 2]) / 2;
    std::printf("%s median_ms=%.1f min_ms=%.1f max_ms=%.1f runs=%zu\n", label, median,
                milliseconds.front(), milliseconds.back(), n);
}

} // namespace bench::report
