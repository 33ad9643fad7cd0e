#include "ohmtrak/coefficient_sets.h"

#include <array>

namespace ohmtrak {

namespace {

// The program's own constants are single-precision figures, widened here without change, so
// that every figure computed with them stays what it has always been.
constexpr std::array<CoefficientSet, 4> sets = {{
    {"ipts68", {3.90802e-3f, -5.802e-7f, -4.2735e-12f}, "IEC 751:1983 (IPTS-68)"},
    {"iec60751", {3.9083e-3, -5.775e-7, -4.183e-12}, "IEC 60751:2008 (ITS-90)"},
    {"jis1604", {3.9739e-3, -5.870e-7, -4.4e-12}, "JIS C 1604:1981, alpha 0.003916"},
    {"us392", {3.9787e-3, -5.8686e-7, -4.167e-12}, "US industrial D-100, alpha 0.00392"},
}};

} // namespace

std::span<const CoefficientSet> coefficientSets() {
    return sets;
}

const CoefficientSet& ownCoefficientSet() {
    return sets.front();
}

std::optional<CoefficientSet> findCoefficientSet(std::string_view name) {
    for (const CoefficientSet& set : sets)
        if (set.name == name) return set;
    return std::nullopt;
}

bool isOwnSet(const CoefficientSet& set) {
    return set.values == ownCoefficientSet().values;
}

CoefficientSet certificateSet(const CvdCoefficients& values) {
    return {"certificate", values, "calibration certificate"};
}

CoefficientSet fittedSet(const CvdCoefficients& values) {
    return {"fit", values, "fit to calibration points"};
}

} // namespace ohmtrak
