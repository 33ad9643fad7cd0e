/*
 * Holds the helpers around the header's inline evaluation: range check, exponential term and the
 * EMFs at a type's limits.
 */
#include "voltex/reference_function.h"

#include <cmath>

namespace voltex {

SubRangeChoice selectSubRange(const ThermocoupleType& type, float t) {
    SubRangeChoice choice;
    choice.subRange = detail::subRangeIndex(type, t);
    choice.outOfRange = t < type.lowLimit || t > type.highLimit;
    return choice;
}

double exponentialTerm(const ExponentialTerm& term, float t) {
    const double ratio = (static_cast<double>(t) - term.centre) / term.scale;
    double a = term.factor * (ratio * ratio);
    // Type K at 1372 degrees gives a = -183.4, which is held at -88, so the result stays a tiny
    // positive number.
    if (a > 88) a = 88;
    if (a < -88) a = -88;
    return std::exp(a) * term.amplitude;
}

EmfLimits emfLimits(const ThermocoupleType& type) {
    return {static_cast<float>(emfFromTemperature(type, type.lowLimit)),
            static_cast<float>(emfFromTemperature(type, type.highLimit))};
}

} // namespace voltex
