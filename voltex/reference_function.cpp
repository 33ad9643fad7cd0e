#include "voltex/reference_function.h"

#include <cmath>

namespace voltex {

namespace {

float polynomialArgument(const PolynomialArgument& argument, float t) {
    if (argument.shift == 0 && argument.scale == 1) return t;
    return static_cast<float>((static_cast<double>(t) - argument.shift) / argument.scale);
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
    choice.subRange = subRangeCount - 1;
    for (int j = subRangeCount - 2; j >= 0; --j)
        if (type.subRanges[j].upperBound >= t) choice.subRange = j;
    choice.outOfRange = t < type.lowLimit || t > type.highLimit;
    return choice;
}

double exponentialTerm(const ExponentialTerm& term, float t) {
    const double ratio = (static_cast<double>(t) - term.centre) / term.scale;
    double a = term.factor * (ratio * ratio);
    if (a > 88) a = 88;
    if (a < -88) a = -88;
    return std::exp(a) * term.amplitude;
}

double emfFromTemperature(const ThermocoupleType& type, float t) {
    const SubRange& subRange = type.subRanges[selectSubRange(type, t).subRange];
    double e = polynomial(subRange.coefficients, polynomialArgument(subRange.argument, t));
    if (subRange.extra.amplitude != 0) e = e + exponentialTerm(subRange.extra, t);
    return e;
}

EmfLimits emfLimits(const ThermocoupleType& type) {
    return {static_cast<float>(emfFromTemperature(type, type.lowLimit)),
            static_cast<float>(emfFromTemperature(type, type.highLimit))};
}

} // namespace voltex
