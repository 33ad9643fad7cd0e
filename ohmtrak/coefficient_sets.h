#pragma once
// The Callendar-Van Dusen coefficient sets the calculator knows, one row each; the first row is
// the program's own set, the one it starts with.
#include <span>
#include <string_view>

namespace ohmtrak {

struct CoefficientSet {
    std::string_view name;
    float a = 0; // 1/degC
    float b = 0; // 1/degC^2
    float c = 0; // 1/degC^4, only at or below 0 degC
    std::string_view source;
};

std::span<const CoefficientSet> coefficientSets();
const CoefficientSet& ownCoefficientSet(); // coefficientSets()[0]

} // namespace ohmtrak
