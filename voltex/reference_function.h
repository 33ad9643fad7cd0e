#pragma once
// The reference function of a thermocouple: EMF in volts for a Celsius temperature, reference
// junction at 0 degrees. The function is inline: the conversions, the tables and the inverse's
// iteration call it for every value.
#include "shell/double_pair.h"
#include "voltex/thermocouple_type.h"

#include <cmath>
#include <cstddef>
#include <type_traits>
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

// sum(std::integral_constant<std::size_t, N>) for the number of terms N the set uses.
template <typename Sum>
[[gnu::always_inline]] inline auto byTermCount(const CoefficientSet& set, Sum sum) {
    static_assert(coefficientCount == 15, "one case for each length");
    switch (set.used) {
    case 1:
        return sum(std::integral_constant<std::size_t, 1>{});
    case 2:
        return sum(std::integral_constant<std::size_t, 2>{});
    case 3:
        return sum(std::integral_constant<std::size_t, 3>{});
    case 4:
        return sum(std::integral_constant<std::size_t, 4>{});
    case 5:
        return sum(std::integral_constant<std::size_t, 5>{});
    case 6:
        return sum(std::integral_constant<std::size_t, 6>{});
    case 7:
        return sum(std::integral_constant<std::size_t, 7>{});
    case 8:
        return sum(std::integral_constant<std::size_t, 8>{});
    case 9:
        return sum(std::integral_constant<std::size_t, 9>{});
    case 10:
        return sum(std::integral_constant<std::size_t, 10>{});
    case 11:
        return sum(std::integral_constant<std::size_t, 11>{});
    case 12:
        return sum(std::integral_constant<std::size_t, 12>{});
    case 13:
        return sum(std::integral_constant<std::size_t, 13>{});
    case 14:
        return sum(std::integral_constant<std::size_t, 14>{});
    case 15:
        return sum(std::integral_constant<std::size_t, 15>{});
    default:
        return decltype(sum(std::integral_constant<std::size_t, 1>{})){};
    }
}

[[gnu::always_inline]] inline double polynomial(const CoefficientSet& set, float argument) {
    const double x = argument;
    return byTermCount(
        set, [&](auto terms) { return risingSum<decltype(terms)::value>(set.volts.data(), x); });
}

using shell::DoublePair;

// The rising sum of polynomial() for two arguments at once.
template <std::size_t... K>
[[gnu::always_inline]] inline DoublePair risingSumPair(const double* volts, DoublePair x,
                                                       std::index_sequence<K...> /*terms*/) {
    DoublePair e = {0, 0};
    DoublePair power = {1, 1};
    ((e = e + volts[K] * power, power *= x), ...);
    return e;
}

[[gnu::always_inline]] inline DoublePair polynomialPair(const CoefficientSet& set, DoublePair x) {
    return byTermCount(set, [&](auto terms) {
        return risingSumPair(set.volts.data(), x,
                             std::make_index_sequence<decltype(terms)::value>{});
    });
}

} // namespace detail

// The polynomial of t's sub-range, plus the sub-range's exponential term if it has one. Where
// that term cannot change the sum it is not computed, so the result is the same to the bit.
namespace detail {

// The polynomial's sum e at t with the sub-range's exponential term added.
[[gnu::always_inline]] inline double withExponentialTerm(const SubRange& subRange, float t,
                                                         double e) {
    const ExponentialTerm& extra = subRange.extra;
    if (extra.amplitude != 0 && !termIsNegligible(extra, t, e)) e = e + exponentialTerm(extra, t);
    return e;
}

} // namespace detail

[[gnu::always_inline]] inline double emfFromTemperature(const ThermocoupleType& type, float t) {
    const SubRange& subRange = type.subRanges[detail::subRangeIndex(type, t)];
    const double e =
        detail::polynomial(subRange.coefficients, detail::polynomialArgument(subRange.argument, t));
    return detail::withExponentialTerm(subRange, t, e);
}

// emfFromTemperature at a pair of temperatures (each a float held in a double), to the bit:
// where both lie in one sub-range whose argument is t itself, its polynomial is summed for the
// two at once.
[[gnu::always_inline]] inline shell::DoublePair emfsFromTemperatures(const ThermocoupleType& type,
                                                                     shell::DoublePair t) {
    const auto t0 = static_cast<float>(t[0]);
    const auto t1 = static_cast<float>(t[1]);
    const int index = detail::subRangeIndex(type, t0);
    const SubRange& subRange = type.subRanges[index];
    const PolynomialArgument& argument = subRange.argument;
    if (index != detail::subRangeIndex(type, t1) || argument.shift != 0 || argument.scale != 1)
        return shell::DoublePair{emfFromTemperature(type, t0), emfFromTemperature(type, t1)};
    const shell::DoublePair e = detail::polynomialPair(subRange.coefficients, t);
    return shell::DoublePair{detail::withExponentialTerm(subRange, t0, e[0]),
                             detail::withExponentialTerm(subRange, t1, e[1])};
}

} // namespace voltex
