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

// The lowest and highest value accepted: the limits with the margin beyond them.
template <typename Arithmetic> struct AcceptedBounds {
    Arithmetic lowest;
    Arithmetic highest;

    AcceptedBounds(float low, float high, int marginDivisor) {
        const Arithmetic margin = rangeMargin<Arithmetic>(low, high, marginDivisor);
        lowest = static_cast<Arithmetic>(low) - margin;
        highest = static_cast<Arithmetic>(high) + margin;
    }

    // A value that is not a number is not accepted.
    bool accepts(double value) const { return value >= lowest && value <= highest; }
};

// Limits count as inside. A value that is not a number is invalid.
template <typename Arithmetic>
RangeCheck checkRange(double value, float low, float high, int marginDivisor) {
    if (!AcceptedBounds<Arithmetic>(low, high, marginDivisor).accepts(value))
        return RangeCheck::Invalid;
    if (value < low || value > high) return RangeCheck::OutOfRange;
    return RangeCheck::Inside;
}

} // namespace shell
