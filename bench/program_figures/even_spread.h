#pragma once
// The inputs of the conversion benchmarks: values spread evenly over a range.
#include <cstddef>
#include <vector>

namespace bench::program_figures {

// count values from low to high, both ends included (count >= 2).
inline std::vector<float> evenSpread(float low, float high, int count) {
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values[static_cast<std::size_t>(i)] =
            low + (high - low) * static_cast<float>(i) / static_cast<float>(count - 1);
    return values;
}

} // namespace bench::program_figures
