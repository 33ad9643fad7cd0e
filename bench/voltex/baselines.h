#pragma once
// The baselines bench/report sets voltex's conversions against: a plain Horner evaluation of the
// same reference functions, and Newton's method alone on the same double-precision function.
#include "voltex/exact_emf.h"
#include "voltex/exact_inverse.h"
#include "voltex/thermocouple_type.h"

#include <algorithm>
#include <cmath>

namespace bench::voltex_baselines {

// The sub-range by a plain search, its polynomial by Horner's scheme in the same argument, and
// the exponential term wherever the sub-range has one.
inline double hornerEmf(const voltex::ThermocoupleType& type, float t) {
    int s = 0;
    while (s < voltex::subRangeCount - 1 && !(type.subRanges[s].upperBound >= t)) ++s;
    const voltex::SubRange& range = type.subRanges[s];
    const voltex::PolynomialArgument& a = range.argument;
    const double x = a.shift == 0 && a.scale == 1
                         ? t
                         : static_cast<float>((static_cast<double>(t) - a.shift) / a.scale);
    double e = 0;
    for (int k = range.coefficients.used - 1; k >= 0; --k) e = e * x + range.coefficients.volts[k];
    const voltex::ExponentialTerm& term = range.extra;
    if (term.amplitude != 0) {
        const double u = (static_cast<double>(t) - term.centre) / term.scale;
        e += term.amplitude * std::exp(std::clamp(term.factor * (u * u), -88.0, 88.0));
    }
    return e;
}

// Newton's method from the straight line between the ends of the inverse's span, stopped as the
// inverse stops: at a step of at most 1e-10 degrees, or after 60 steps.
inline double newtonTemperature(const voltex::ExactInverse& inverse, double emf) {
    double t = inverse.lowest() + (inverse.highest() - inverse.lowest()) *
                                      (emf - inverse.lowestEmf()) /
                                      (inverse.highestEmf() - inverse.lowestEmf());
    for (int step = 0; step < 60; ++step) {
        const voltex::EmfAndSlope e = voltex::exactEmfAndSlope(inverse.type(), t);
        const double next = t - (e.emf - emf) / e.slope;
        if (std::fabs(next - t) <= 1e-10) return next;
        t = next;
    }
    return t;
}

} // namespace bench::voltex_baselines
