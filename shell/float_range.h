#pragma once
// Values held as 32-bit floats come from double-precision arithmetic; a double outside the
// range of a float must not be converted as it is (that is undefined behaviour).
#include <cmath>
#include <limits>

namespace shell {

inline bool fitsFloat(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

// The nearest float; a finite value beyond the float range becomes an infinity of its sign.
inline float toFloat(double value) {
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

} // namespace shell
