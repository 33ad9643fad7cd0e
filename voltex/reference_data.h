#pragma once
// The reference data of the eight types, as the 520 items in their fixed order:
//   0..479    coefficients: item 60 * (type - 1) + 15 * (subRange - 1) + k
//   480..495  limits: item 480 + 2 * (type - 1), plus 1 for the high limit
//   496..519  sub-range bounds: item 496 + 3 * (type - 1) + (bound - 1)
#include "voltex/thermocouple_type.h"

#include <array>

namespace voltex {

constexpr int referenceItemCount = 520;
constexpr int firstLimitItem = 480;
constexpr int firstBoundItem = 496;

// The bound value that marks a sub-range as not used.
constexpr float noFurtherSubRange = 9999e9F;

const std::array<double, referenceItemCount>& referenceDataItems();

// The letters and alloy texts with the data items converted: coefficients as doubles, limits
// and bounds as the nearest floats.
ThermocoupleTypes loadReferenceTables();

} // namespace voltex
