#pragma once
// EMF to temperature: a fixed-slope iteration on the reference function, whose slope is the
// type's mean slope over its whole range.
#include "voltex/reference_function.h"

namespace voltex {

constexpr int maxInverseSteps = 100;

struct InverseSlope {
    float slope = 0;  // degrees per volt: (high - low limit) / (EMF span)
    float margin = 0; // volts: a tenth of the EMF span
};
InverseSlope inverseSlope(const ThermocoupleType& type, EmfLimits limits);

struct InverseResult {
    float t = 0; // degrees Celsius
    int steps = 0;
    bool outOfRange = false; // for t
    // False when the step limit was reached, or when an iterate left the range of a float
    // (the iteration diverged) or the EMF was not a finite number.
    bool converged = true;
};

// Iterates t = t - slope * (E - x) from t = 0 until E is within one part per million of x.
InverseResult temperatureFromEmf(const ThermocoupleType& type, EmfLimits limits, double x);

} // namespace voltex
