#include "ohmtrak/coefficient_sets.h"

#include <array>

namespace ohmtrak {

namespace {

constexpr std::array<CoefficientSet, 1> sets = {{
    {"ipts68", 3.90802e-3f, -5.802e-7f, -4.2735e-12f, "IEC 751:1983 (IPTS-68)"},
}};

} // namespace

std::span<const CoefficientSet> coefficientSets() {
    return sets;
}

const CoefficientSet& ownCoefficientSet() {
    return sets.front();
}

} // namespace ohmtrak
