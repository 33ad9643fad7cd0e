#include "voltex/exact_emf.h"

#include "shell/double_pair.h"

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

namespace {

// The polynomial's EMF and slope at t, with the sub-range's exponential term added to both.
EmfAndSlope withExponentialTerm(const SubRange& s, double t, EmfAndSlope r) {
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

// polynomial() for two arguments at once.
void polynomialPair(const CoefficientSet& set, shell::DoublePair x, shell::DoublePair& emf,
                    shell::DoublePair& slope) {
    emf = shell::DoublePair{};
    slope = shell::DoublePair{};
    for (int k = set.used - 1; k >= 0; --k) {
        slope = slope * x + emf;
        emf = emf * x + set.volts[k];
    }
}

} // namespace

EmfAndSlope exactEmfAndSlope(const ThermocoupleType& type, double t) {
    const SubRange& s = exactSubRange(type, t);
    return withExponentialTerm(s, t, polynomial(s.coefficients, argumentOf(s.argument, t)));
}

void exactEmfsAndSlopes(const ThermocoupleType& type, double t0, double t1, EmfAndSlope& r0,
                        EmfAndSlope& r1) {
    const SubRange& s = exactSubRange(type, t0);
    if (&s != &exactSubRange(type, t1)) {
        r0 = exactEmfAndSlope(type, t0);
        r1 = exactEmfAndSlope(type, t1);
        return;
    }
    const shell::DoublePair t = {t0, t1};
    shell::DoublePair emf;
    shell::DoublePair slope;
    polynomialPair(s.coefficients, (t - s.argument.shift) / s.argument.scale, emf, slope);
    r0 = withExponentialTerm(s, t0, {emf[0], slope[0]});
    r1 = withExponentialTerm(s, t1, {emf[1], slope[1]});
}

} // namespace voltex
