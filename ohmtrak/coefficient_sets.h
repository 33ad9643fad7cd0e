#pragma once
// The Callendar-Van Dusen coefficient sets the calculator knows, one row each; the first row is
// the program's own set, the one it starts with. A set typed from a certificate or fitted to
// calibration points is a set of the same shape with its own name.
#include "ohmtrak/callendar_van_dusen.h"

#include <optional>
#include <span>
#include <string_view>

namespace ohmtrak {

struct CoefficientSet {
    std::string_view name; // as given after --coefficients; "certificate" or "fit" when typed
    CvdCoefficients values;
    std::string_view source; // the standard that publishes it, or where the values came from
};

std::span<const CoefficientSet> coefficientSets();
const CoefficientSet& ownCoefficientSet(); // coefficientSets()[0]

// The row of that name, if any.
std::optional<CoefficientSet> findCoefficientSet(std::string_view name);

// True for the program's own values, whatever the set is called: the screens and print-outs
// show a set only when it is not the program's own.
bool isOwnSet(const CoefficientSet& set);

CoefficientSet certificateSet(const CvdCoefficients& values);
CoefficientSet fittedSet(const CvdCoefficients& values);

} // namespace ohmtrak
