#pragma once
// A double in fixed-point notation with a given number of decimals, correctly rounded from the
// double's exact binary value (an exact half goes to the even digit), the same text as
// snprintf's "%.*f" in the default rounding mode, and fast: no allocation, no locale, and for
// values of up to 19 significant digits integer arithmetic only.
#include <cstddef>

namespace platform {

constexpr int maxFixedDecimals = 9;
// Room enough for any value this formats: the sign, 309 integer digits, the point, decimals.
constexpr std::size_t fixedTextCapacity = 330;

// Writes the text at out (no terminating zero) and returns the end. decimals is 0 to
// maxFixedDecimals; 0 writes no point. Infinities and NaN are written as snprintf writes them.
char* formatFixed(char* out, double value, int decimals);

// The same text right-aligned in a field of `width` characters: spaces before it when it is
// shorter. out needs room for width + fixedTextCapacity bytes (bytes beyond the returned end
// may be written over).
char* formatFixedAligned(char* out, double value, int decimals, std::size_t width);

// The text of formatFixed, except that a value exactly halfway between two texts goes away from
// zero (42.5 gives "43", as on paper). Only where the fast arithmetic reaches: nullptr, and
// nothing written, when decimals is above maxFixedDecimals or |value| * 10^decimals is not below
// 10^19 (or not finite).
char* formatFixedHalfAway(char* out, double value, int decimals);

} // namespace platform
