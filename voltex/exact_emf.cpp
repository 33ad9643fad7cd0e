#include "voltex/exact_emf.h"

#include <algorithm>
#include <cmath>

namespace voltex {

namespace {

double argumentOf(const PolynomialArgument& a, double t) {
    return (t - a.shift) / a.scale;
}

double polynomialEmf(const CoefficientSet& set, double x) {
    double e = 0;
    for (int k = set.used - 1; k >= 0; --k) e = e * x + set.volts[k];
    return e;
}

// Horner's scheme with the derivative carried along in the same pass.
EmfAndSlope polynomial(const CoefficientSet& set, double x) {
    EmfAndSlope r;
    for (int k = set.used - 1; k >= 0; --k) {
        r.slope = r.slope * x + r.emf;
        r.emf = r.emf * x + set.volts[k];
    }
    return r;
}

// The exponent is limited to [-88, 88] as the row defines it (far below a femtovolt there).
double exponent(const ExponentialTerm& term, double t) {
    const double u = (t - term.centre) / term.scale;
    return std::clamp(term.factor * (u * u), -88.0, 88.0);
}

} // namespace

const SubRange& exactSubRange(const ThermocoupleType& type, double t) {
    for (int s = 0; s < subRangeCount - 1; ++s)
        if (type.subRanges[s].upperBound >= t) return type.subRanges[s];
    return type.subRanges[subRangeCount - 1];
}

double exactEmf(const ThermocoupleType& type, double t) {
    const SubRange& s = exactSubRange(type, t);
    double e = polynomialEmf(s.coefficients, argumentOf(s.argument, t));
    if (s.extra.amplitude != 0 && !termIsNegligible(s.extra, t, e))
        e += s.extra.amplitude * std::exp(exponent(s.extra, t));
    return e;
}

EmfAndSlope exactEmfAndSlope(const ThermocoupleType& type, double t) {
    const SubRange& s = exactSubRange(type, t);
    EmfAndSlope r = polynomial(s.coefficients, argumentOf(s.argument, t));
    r.slope /= s.argument.scale;
    // Far out the term changes neither the EMF nor the slope, and its exponential is skipped.
    if (s.extra.amplitude != 0 &&
        !(termIsNegligible(s.extra, t, r.emf) && slopeTermIsNegligible(s.extra, t, r.slope))) {
        const ExponentialTerm& x = s.extra;
        const double a = exponent(x, t);
        const double term = x.amplitude * std::exp(a);
        r.emf += term;
        if (std::fabs(a) < 88)
            r.slope += term * 2 * x.factor * (t - x.centre) / (x.scale * x.scale);
    }
    return r;
}

} // namespace voltex
