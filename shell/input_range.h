#pragma once
// The accepted input of a calculation: the range itself, and beyond each limit a margin of
// (high - low) / marginDivisor where a result is still given, with a warning. Each calculator
// works the margin and the accepted bounds out in its own arithmetic (float or double), and a
// value just at an accepted bound depends on it, so the arithmetic is a parameter.
#include "shell/float_range.h"

namespace shell {

enum class RangeCheck { Inside, OutOfRange, Invalid };

// The margin as a float: the span and its share computed in Arithmetic.
template <typename Arithmetic> float rangeMargin(float low, float high, int marginDivisor) {
    const Arithmetic span = static_cast<Arithmetic>(high) - low;
    return toFloat(span / static_cast<Arithmetic>(marginDivisor));
}

// Limits count as inside. A value that is not a number is invalid.
template <typename Arithmetic>
RangeCheck checkRange(double value, float low, float high, int marginDivisor) {
    const Arithmetic margin = rangeMargin<Arithmetic>(low, high, marginDivisor);
    const Arithmetic lowest = static_cast<Arithmetic>(low) - margin;
    const Arithmetic highest = static_cast<Arithmetic>(high) + margin;
    if (!(value >= lowest && value <= highest)) return RangeCheck::Invalid;
    if (value < low || value > high) return RangeCheck::OutOfRange;
    return RangeCheck::Inside;
}

} // namespace shell
