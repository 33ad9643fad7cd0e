#pragma once
// The reference function of a thermocouple: EMF in volts for a Celsius temperature, reference
// junction at 0 degrees.
#include "voltex/thermocouple_type.h"

namespace voltex {

struct SubRangeChoice {
    int subRange = 0;        // the first sub-range whose bound is at least t, else the last
    bool outOfRange = false; // t below lowLimit or above highLimit
};

SubRangeChoice selectSubRange(const ThermocoupleType& type, float t);

// The polynomial of t's sub-range, plus the sub-range's exponential term if it has one.
double emfFromTemperature(const ThermocoupleType& type, float t);

double exponentialTerm(const ExponentialTerm& term, float t);

// The EMF at the type's two limits, as the inverse direction and the heading keep them.
struct EmfLimits {
    float low = 0;
    float high = 0;
};
EmfLimits emfLimits(const ThermocoupleType& type);

} // namespace voltex
