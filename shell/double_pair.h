#pragma once
// Two doubles worked on together, element by element, in one register: each element's sums,
// products, quotients, comparisons and conversions are the ones a double gives alone, to the
// bit. Used where independent values go through the same arithmetic side by side. A mask is a
// pair whose elements have all bits set where a comparison holds and none where it does not.
#include <bit>
#include <cstdint>
#include <limits>

#if !defined(__SSE2__)
#error "pairs of doubles are built on SSE2, which every x86-64 processor has"
#endif
#include <emmintrin.h>

namespace shell {

using DoublePair = double __attribute__((vector_size(16)));

inline DoublePair lessOrEqual(DoublePair a, DoublePair b) {
    return _mm_cmple_pd(a, b);
}
inline DoublePair greater(DoublePair a, DoublePair b) {
    return _mm_cmpgt_pd(a, b);
}
inline DoublePair notEqual(DoublePair a, DoublePair b) {
    return _mm_cmpneq_pd(a, b);
}
inline DoublePair both(DoublePair a, DoublePair b) {
    return _mm_and_pd(a, b);
}
inline DoublePair either(DoublePair a, DoublePair b) {
    return _mm_or_pd(a, b);
}
// a where the mask is not set: and-not.
inline DoublePair unless(DoublePair mask, DoublePair a) {
    return _mm_andnot_pd(mask, a);
}
inline bool anySet(DoublePair mask) {
    return _mm_movemask_pd(mask) != 0;
}
// Each element rounded to the nearest float, as static_cast<float> rounds a double in range.
inline DoublePair roundedToFloat(DoublePair x) {
    return _mm_cvtps_pd(_mm_cvtpd_ps(x));
}

inline DoublePair pairOf(double x) {
    return DoublePair{x, x};
}

// ifSet where the mask is set, otherwise elsewhere.
inline DoublePair select(DoublePair mask, DoublePair ifSet, DoublePair otherwise) {
    return either(both(mask, ifSet), unless(mask, otherwise));
}

inline bool isSet(DoublePair mask, int element) {
    return std::bit_cast<std::uint64_t>(mask[element]) != 0;
}

// The magnitude: the sign bit cleared.
inline DoublePair absolute(DoublePair x) {
    return unless(pairOf(-0.0), x);
}

// Finite, and within the range of a float (a NaN is neither).
inline DoublePair finite(DoublePair x) {
    return lessOrEqual(absolute(x), pairOf(std::numeric_limits<double>::max()));
}
inline DoublePair fitsFloat(DoublePair x) {
    return lessOrEqual(absolute(x), pairOf(static_cast<double>(std::numeric_limits<float>::max())));
}

} // namespace shell
