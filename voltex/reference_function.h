#pragma once
// The reference function of a thermocouple: EMF in volts for a Celsius temperature, reference
// junction at 0 degrees.
#include "voltex/thermocouple_type.h"

namespace voltex {

struct SubRangeChoice {
    int subRange = 1;        // 1..4: the smallest whose bound is at least t, else 4
    bool outOfRange = false; // t below lowLimit or above highLimit
};

SubRangeChoice selectSubRange(const ThermocoupleType& type, float t);

// The polynomial of t's sub-range, plus typeKExtraTerm for type K above 0 degrees.
double emfFromTemperature(const ThermocoupleType& type, float t);

// 125 microvolts times e^a, a = -0.5 * ((t - 127) / 65)^2 limited to [-88, 88].
double typeKExtraTerm(float t);

// The EMF at the type's two limits, as the inverse direction and the heading keep them.
struct EmfLimits {
    float low = 0;
    float high = 0;
};
EmfLimits emfLimits(const ThermocoupleType& type);

} // namespace voltex
