#pragma once
// EMF to temperature: the shell's fixed-slope iteration on the reference function, whose slope
// is the type's mean slope over its whole range.
#include "voltex/reference_function.h"

#include <span>

namespace voltex {

// The accepted EMF reaches a tenth of the EMF span beyond either limit, the accepted
// temperature a twentieth of the range; both worked out in single precision.
constexpr int emfMarginDivisor = 10;
constexpr int temperatureMarginDivisor = 20;

// Degrees per volt: (high - low limit) / (EMF span), in single precision.
float inverseSlope(const ThermocoupleType& type, EmfLimits limits);

struct InverseResult {
    float t = 0; // degrees Celsius
    int steps = 0;
    bool outOfRange = false; // for t
    // False when the step limit was reached, or when an iterate left the range of a float
    // (the iteration diverged) or the EMF was not a finite number.
    bool converged = true;
};

// Iterates t = t - slope * (E - x) from t = 0 until E is within one part per million of x; an
// EMF of 0 is 0 degrees at once.
InverseResult temperatureFromEmf(const ThermocoupleType& type, EmfLimits limits, double x);

// temperatureFromEmf for each of xs into the same place of results (as long as xs), several
// iterations side by side: the same results, in less time for a long run of values.
void temperaturesFromEmfs(const ThermocoupleType& type, EmfLimits limits,
                          std::span<const double> xs, std::span<InverseResult> results);

} // namespace voltex
