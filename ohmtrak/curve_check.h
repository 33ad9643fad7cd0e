#pragma once
// Whether a coefficient set gives a curve the calculator can use over its temperature range:
// finite numbers, a positive resistance at the lowest temperature, and a slope that stays
// above zero (the curve rises) and below twice its value at 0 degC (the fixed-slope inverse,
// which steps by the slope at 0 degC, then still closes in on every resistance of the range).
#include "ohmtrak/callendar_van_dusen.h"

#include <optional>
#include <string_view>

namespace ohmtrak {

enum class CurveFault { NotFinite, NotPositive, NotRising, TooSteep };

// The first fault found, or none. lowest < highest, both in degC.
std::optional<CurveFault> checkCurve(const CvdCoefficients& k, double lowest, double highest);

// A sentence for the user, at most 60 characters.
std::string_view curveFaultText(CurveFault fault);

} // namespace ohmtrak
