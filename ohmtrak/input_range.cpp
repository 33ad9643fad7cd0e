/*
 * Sorts a value by whether it lies within the limits, in the margin around them or beyond both.
 */
#include "ohmtrak/input_range.h"

#include "shell/float_range.h"

namespace ohmtrak {

float rangeMargin(float lowest, float highest) {
    return shell::toFloat((static_cast<double>(highest) - lowest) / 20);
}

RangeCheck checkRange(double value, float lowest, float highest) {
    const double margin = rangeMargin(lowest, highest);
    // NaN fails both comparisons and so ends as invalid. With limits 0 and 100 the margin is 5:
    // 105 is still accepted, 106 is not.
    const bool accepted = value >= lowest - margin && value <= highest + margin;
    if (!accepted) return RangeCheck::Invalid;
    if (value < lowest || value > highest) return RangeCheck::OutOfRange;
    return RangeCheck::Inside;
}

} // namespace ohmtrak
