#pragma once
// Narrowing to the 32-bit floats that temperatures, limits and the model constants are kept in.
// A double beyond the float range has no float to become, so it is never cast blindly.
#include <cmath>
#include <limits>

namespace ohmtrak {

// True when value is finite and a float can hold it (possibly rounded, or as zero).
inline bool fitsSingle(double value) {
    return std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

// value rounded to float; beyond the float range it becomes an infinity of its sign, as the
// hardware's own rounding would give, and NaN stays NaN.
inline float toSingle(double value) {
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    if (!fitsSingle(value)) {
        const float infinity = std::numeric_limits<float>::infinity();
        return value > 0 ? infinity : -infinity;
    }
    return static_cast<float>(value);
}

} // namespace ohmtrak
