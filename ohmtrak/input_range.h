#pragma once
// The accepted input of a calculation: the range itself, and beyond it a margin of one
// twentieth of its span where a result is still given, with a warning.
namespace ohmtrak {

enum class RangeCheck { Inside, OutOfRange, Invalid };

// Limits count as inside. A value that is not a number is invalid.
RangeCheck checkRange(double value, float lowest, float highest);

// One twentieth of highest - lowest, in single precision.
float rangeMargin(float lowest, float highest);

} // namespace ohmtrak
