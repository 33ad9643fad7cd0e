#include "voltex/reference_function.h"

#include <cmath>

namespace voltex {

namespace {

constexpr int typeS = 1;
constexpr int typeR = 2;
constexpr int typeK = 4;

// Types S and R use a shifted and scaled argument in their two upper sub-ranges.
float polynomialArgument(const ThermocoupleType& type, int subRange, float t) {
    if (type.index != typeS && type.index != typeR) return t;
    if (subRange == 3) return static_cast<float>((static_cast<double>(t) - 1365) / 300);
    if (subRange == 4) return static_cast<float>((static_cast<double>(t) - 1715) / 50);
    return t;
}

double polynomial(const CoefficientSet& set, float argument) {
    const double x = argument;
    double e = 0;
    double power = 1;
    for (int k = 0; k < set.used; ++k) {
        e = e + set.volts[k] * power;
        power *= x;
    }
    return e;
}

} // namespace

SubRangeChoice selectSubRange(const ThermocoupleType& type, float t) {
    SubRangeChoice choice;
    choice.subRange = 4;
    for (int j = 3; j >= 1; --j)
        if (type.subRangeBounds[j - 1] >= t) choice.subRange = j;
    choice.outOfRange = t < type.lowLimit || t > type.highLimit;
    return choice;
}

double typeKExtraTerm(float t) {
    const double ratio = (static_cast<double>(t) - 127) / 65;
    double a = -0.5 * (ratio * ratio);
    if (a > 88) a = 88;
    if (a < -88) a = -88;
    return std::exp(a) * 0.000125;
}

double emfFromTemperature(const ThermocoupleType& type, float t) {
    const int subRange = selectSubRange(type, t).subRange;
    double e = polynomial(type.sets[subRange - 1], polynomialArgument(type, subRange, t));
    if (type.index == typeK && subRange == 2) e = e + typeKExtraTerm(t);
    return e;
}

EmfLimits emfLimits(const ThermocoupleType& type) {
    return {static_cast<float>(emfFromTemperature(type, type.lowLimit)),
            static_cast<float>(emfFromTemperature(type, type.highLimit))};
}

} // namespace voltex
