#pragma once
// The reference function of a thermocouple: EMF in volts for a Celsius temperature, reference
// junction at 0 degrees. The function is inline: the conversions, the tables and the inverse's
// iteration call it for every value.
#include "voltex/thermocouple_type.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace voltex {

struct SubRangeChoice {
    int subRange = 0;        // the first sub-range whose bound is at least t, else the last
    bool outOfRange = false; // t below lowLimit or above highLimit
};

SubRangeChoice selectSubRange(const ThermocoupleType& type, float t);

double exponentialTerm(const ExponentialTerm& term, float t);

// The EMF at the type's two limits, as the inverse direction and the heading keep them.
struct EmfLimits {
    float low = 0;
    float high = 0;
};
EmfLimits emfLimits(const ThermocoupleType& type);

namespace detail {

// The first sub-range whose bound is at least t, else the last (also for a NaN). A search that
// branches: the inverse's iterates and a table's rows stay in one sub-range, so the branches are
// foreseen and the coefficients are fetched before the comparisons are done.
inline int subRangeIndex(const ThermocoupleType& type, float t) {
    int index = 0;
    while (index < subRangeCount - 1 && !(type.subRanges[index].upperBound >= t)) ++index;
    return index;
}

inline float polynomialArgument(const PolynomialArgument& argument, float t) {
    if (argument.shift == 0 && argument.scale == 1) return t;
    return static_cast<float>((static_cast<double>(t) - argument.shift) / argument.scale);
}

// volts[0] + volts[1] * x + volts[2] * x^2 + ..., each power the one before times x, the terms
// added from the constant up: the order the reference function is defined in, which fixes its
// last bit. Written out for each length, so that nothing but the arithmetic remains.
template <std::size_t... K>
[[gnu::always_inline]] inline double risingSum(const double* volts, double x,
                                               std::index_sequence<K...> /*terms*/) {
    double e = 0;
    double power = 1;
    ((e = e + volts[K] * power, power *= x), ...);
    return e;
}

template <std::size_t N>
[[gnu::always_inline]] inline double risingSum(const double* volts, double x) {
    return risingSum(volts, x, std::make_index_sequence<N>{});
}

[[gnu::always_inline]] inline double polynomial(const CoefficientSet& set, float argument) {
    static_assert(coefficientCount == 15, "one case for each length");
    const double* v = set.volts.data();
    const double x = argument;
    switch (set.used) {
    case 1:
        return risingSum<1>(v, x);
    case 2:
        return risingSum<2>(v, x);
    case 3:
        return risingSum<3>(v, x);
    case 4:
        return risingSum<4>(v, x);
    case 5:
        return risingSum<5>(v, x);
    case 6:
        return risingSum<6>(v, x);
    case 7:
        return risingSum<7>(v, x);
    case 8:
        return risingSum<8>(v, x);
    case 9:
        return risingSum<9>(v, x);
    case 10:
        return risingSum<10>(v, x);
    case 11:
        return risingSum<11>(v, x);
    case 12:
        return risingSum<12>(v, x);
    case 13:
        return risingSum<13>(v, x);
    case 14:
        return risingSum<14>(v, x);
    case 15:
        return risingSum<15>(v, x);
    default:
        return 0;
    }
}

} // namespace detail

// The polynomial of t's sub-range, plus the sub-range's exponential term if it has one. Where
// that term cannot change the sum it is not computed, so the result is the same to the bit.
[[gnu::always_inline]] inline double emfFromTemperature(const ThermocoupleType& type, float t) {
    const SubRange& subRange = type.subRanges[detail::subRangeIndex(type, t)];
    double e =
        detail::polynomial(subRange.coefficients, detail::polynomialArgument(subRange.argument, t));
    const ExponentialTerm& extra = subRange.extra;
    if (extra.amplitude != 0 && !termIsNegligible(extra, t, e)) e = e + exponentialTerm(extra, t);
    return e;
}

} // namespace voltex
