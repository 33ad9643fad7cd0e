#pragma once
// One thermocouple type of BS 4937: letter, alloys, range, sub-range bounds and the
// coefficients of its reference function (temperature to EMF).
#include <array>
#include <string>

namespace voltex {

constexpr int typeCount = 8;     // indexes 1..8: S, R, J, K, T, E, B, N
constexpr int subRangeCount = 4; // sub-ranges 1..4
constexpr int coefficientCount = 15;

// c0..c14 in microvolts per power of the polynomial's argument.
struct CoefficientSet {
    std::array<double, coefficientCount> c{};
    std::array<double, coefficientCount> volts{}; // 1e-6 * c[k]
    int used = 0;                                 // c[used..14] are all 0
};

struct ThermocoupleType {
    int index = 0; // 1..8, also its part number of BS 4937
    std::string letter;
    std::string alloys;
    float lowLimit = 0;                    // degrees Celsius
    float highLimit = 0;                   // degrees Celsius
    std::array<float, 3> subRangeBounds{}; // inclusive upper bounds of sub-ranges 1..3
    std::array<CoefficientSet, subRangeCount> sets{};
};

using ThermocoupleTypes = std::array<ThermocoupleType, typeCount>; // [index - 1]

} // namespace voltex
