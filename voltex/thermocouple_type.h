#pragma once
// One thermocouple type as a row of a reference table: letter, alloys, range, and per sub-range
// its upper bound, the argument of its polynomial, the polynomial's coefficients and any extra
// exponential term. A reference standard is a table of these rows, one per type.
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

namespace voltex {

constexpr int typeCount = 8;     // S, R, J, K, T, E, B, N
constexpr int subRangeCount = 4; // lowest first
constexpr int coefficientCount = 15;

// The bound value that marks a sub-range as not used.
constexpr float noFurtherSubRange = 9999e9F;

// c0..c14 in microvolts per power of the polynomial's argument.
struct CoefficientSet {
    std::array<double, coefficientCount> c{};
    std::array<double, coefficientCount> volts{}; // 1e-6 * c[k]
    int used = 0;                                 // c[used..14] are all 0
};

// The polynomial's argument: (t - shift) / scale, computed in double and held as a float; with
// no shift and a scale of 1 it is t itself.
struct PolynomialArgument {
    double shift = 0;
    double scale = 1;
};

// amplitude * e^a, a = factor * ((t - centre) / scale)^2 limited to [-88, 88]; an amplitude of 0
// means no term.
struct ExponentialTerm {
    double amplitude = 0; // volts
    double factor = 0;
    double centre = 0; // degrees Celsius
    double scale = 1;  // degrees Celsius
    // Where the term no longer changes the sum it is added to (set by withNegligibleReach): at
    // |t - centre| >= reach it is below a hair of its amplitude, too small to move a sum of at
    // least sumFloor volts in magnitude by a single bit.
    double reach = std::numeric_limits<double>::infinity();    // degrees Celsius
    double sumFloor = std::numeric_limits<double>::infinity(); // volts
    // The same for the term's derivative, added to a slope of at least slopeFloor volts per
    // degree in magnitude.
    double slopeReach = std::numeric_limits<double>::infinity(); // degrees Celsius
    double slopeFloor = std::numeric_limits<double>::infinity(); // volts per degree
};

// The term with its reach and sum floor worked out: reach where the exponent falls to -37.5
// (e^a below 2^-54), and a floor of four amplitudes. A sum s with |s| >= 2^k is a double whose
// neighbours lie at least 2^(k-53) away, so adding less than 2^(k-54) leaves it unchanged; with
// |s| at least four amplitudes, 2^(k-54) is above an amplitude times 2^-53, twice what the term
// can be out there. A term that does not fall off with distance keeps an infinite reach.
//
// The derivative is d = amplitude * e^a * 2 * factor * u / scale with u = (t - centre) / scale.
// Its magnitude goes as |u| e^(factor u^2), which falls for u^2 > 1 / (2 |factor|); its reach is
// where the exponent falls to -40, far past that point, so out there |d| is at most
// D = |amplitude| * 2 |factor| * (slopeReach / scale) / scale times e^-40 (below 2^-57). With the
// slope floor D / 2, a slope s with 2^k <= |s| takes 2^(k-54) > |s| 2^-55 >= D 2^-56, twice that.
ExponentialTerm withNegligibleReach(ExponentialTerm term);

// Whether the term at t is too small to change the sum it is added to.
inline bool termIsNegligible(const ExponentialTerm& term, double t, double sum) {
    return std::fabs(t - term.centre) >= term.reach && std::fabs(sum) >= term.sumFloor;
}

// Whether the term's derivative at t is too small to change the slope it is added to.
inline bool slopeTermIsNegligible(const ExponentialTerm& term, double t, double slope) {
    return std::fabs(t - term.centre) >= term.slopeReach && std::fabs(slope) >= term.slopeFloor;
}

struct SubRange {
    float upperBound = noFurtherSubRange; // inclusive; the last sub-range takes all above
    PolynomialArgument argument;
    CoefficientSet coefficients;
    ExponentialTerm extra;
};

struct ThermocoupleType {
    int partNumber = 0; // 1..8, the part of the standard that defines it, as the heading shows
    std::string letter;
    std::string alloys;
    float lowLimit = 0;  // degrees Celsius
    float highLimit = 0; // degrees Celsius
    std::array<SubRange, subRangeCount> subRanges{};
};

using ThermocoupleTypes = std::array<ThermocoupleType, typeCount>; // in the order of their parts

// A coefficient set from its microvolt figures c0, c1, ...; what is not written is 0.
CoefficientSet coefficientsInMicrovolts(std::initializer_list<double> microvolts);

} // namespace voltex
