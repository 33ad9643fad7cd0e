#pragma once
// How a coefficient set is written on the screens and the paper: "3.9083e-3" for a number,
// and the line naming the set with its A, B and C that every heading and the main menu show
// while the set is not the program's own.
#include "ohmtrak/coefficient_sets.h"

#include <string>

namespace ohmtrak {

// Seven significant digits at most, trailing zeros dropped, a short exponent: "3.9083e-3",
// "-5.775e-7", "0".
std::string coefficientNumberText(double value);

// "Coefficients iec60751: A=3.9083e-3 B=-5.775e-7 C=-4.183e-12" (at most 74 characters).
std::string coefficientsLine(const CoefficientSet& set);

// "A=3.9083e-3 B=-5.775e-7 C=-4.183e-12"
std::string abcText(const CvdCoefficients& values);

} // namespace ohmtrak
