#pragma once
// A result computed from the cube of a temperature held as a float, with the bits it has when
// the cube is std::pow(t, 3), mostly without calling std::pow. Why the bits are the same:
//
// 1. A float has 24 significant bits, so t * t (at most 48) is exact in double, and neither
//    overflows nor underflows there (1.2e77 and 2e-90 at the ends of the float range). So
//    (t * t) * t, one rounding of the exact t^3, is the double nearest t^3.
// 2. std::pow (glibc 2.28 and later) is within 0.54 of a unit in the last place of t^3. The
//    nearest double is within half a spacing of t^3, so every double beyond its two neighbours
//    is at least a whole unit of t^3's binade away: pow gives the nearest or a neighbour.
// 3. When the caller's result is the same for all three, that is its result. Otherwise (a few
//    in a hundred) the exact remainder says more: split t * t = h + l (Veltkamp, 2^27 + 1),
//    h with at most 26 significant bits, l with at most 27, so A = h * t and B = l * t are exact
//    and t^3 = A + B, and err = B - (nearest - A) is exactly t^3 - nearest (|A| >= |B|). While
//    |err| is at most 0.45 of the spacing at a nearest that is not a power of two (where the
//    spacing below halves), every other double is at least 0.55 of a unit from t^3, beyond
//    pow's reach, so pow gives the nearest. Only the rest ask std::pow.
#include <bit>
#include <cmath>
#include <cstdint>

namespace ohmtrak {

namespace detail {

constexpr std::uint64_t exponentBits = 0x7ff0000000000000;
constexpr std::uint64_t fractionBits = 0x000fffffffffffff;

// Step 3: whether std::pow(x, 3) is certainly `nearest`, the double nearest x^3 of a finite
// float x.
inline bool powGivesNearest(double x, double nearest) {
    constexpr double splitter = 134217729.0; // 2^27 + 1
    const double square = x * x;
    const double spread = splitter * square;
    const double h = spread - (spread - square);
    const double a = h * x;
    const double b = (square - h) * x;
    const double err = b - (nearest - a);
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(nearest);
    if (nearest == 0) return true; // the cube of 0 is 0 itself, pow's too
    if ((bits & fractionBits) == 0) return false;
    // The spacing of doubles at the nearest: its exponent less 52 (far above 2^-900).
    const double unit = std::bit_cast<double>((bits & exponentBits) - (std::uint64_t{52} << 52));
    return std::fabs(err) <= 0.45 * unit;
}

} // namespace detail

// f(c) for c = std::pow(t, 3), where f is a cheap and exact function of its argument (it is
// taken at the nearest double and both its neighbours). An infinite or NaN t needs no test of
// its own: the cube of an infinity is that infinity, pow's too, and a NaN stays a NaN; where
// the neighbours (a NaN beside an infinity) disagree, the remainder, a NaN, sends it to pow.
template <typename F> [[gnu::always_inline]] inline double withCubeOf(float t, F f) {
    const double x = t;
    const double nearest = (x * x) * x;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(nearest);
    const double result = f(nearest);
    const std::uint64_t mine = std::bit_cast<std::uint64_t>(result);
    const std::uint64_t above = std::bit_cast<std::uint64_t>(f(std::bit_cast<double>(bits + 1)));
    const std::uint64_t below = std::bit_cast<std::uint64_t>(f(std::bit_cast<double>(bits - 1)));
    if (((above ^ mine) | (below ^ mine)) == 0) return result;
    if (detail::powGivesNearest(x, nearest)) return result;
    return f(std::pow(x, 3));
}

} // namespace ohmtrak
