#pragma once
// The Callendar-Van Dusen equation as the ratio W(t) = R(t) / R0 and its slope, and the two
// ways a coefficient set is written: A, B, C, or alpha, delta, beta.
#include "ohmtrak/float_cube.h"

#include <cmath>

namespace ohmtrak {

struct CvdCoefficients {
    double a = 0; // 1/degC
    double b = 0; // 1/degC^2
    double c = 0; // 1/degC^4, only at or below 0 degC
    bool operator==(const CvdCoefficients&) const = default;
};

namespace detail {

inline double ratioWithoutC(const CvdCoefficients& k, double t) {
    const double sum = k.a * t + 1.0;
    return sum + k.b * (t * t);
}

inline double withCTerm(const CvdCoefficients& k, double t, double sum, double cube) {
    return sum + k.c * (t - 100) * cube;
}

} // namespace detail

// alpha: the mean slope of W from 0 to 100 degC (1/degC); delta and beta (degC): the
// curvature above 0 degC and the extra term below it.
struct AlphaDeltaBeta {
    double alpha = 0;
    double delta = 0;
    double beta = 0;
};

// 1 + A*t + B*t^2 + C*(t - 100)*t^3, C only for t <= 0. The terms are added in this order
// (A*t + 1, then B*t^2, then the C term), so that with float coefficients widened to double
// the result is bit for bit that of the program's own evaluation. Above 0 degC the C term is
// an exact zero, so it is not computed there (its cube is the costly part). Inline: the
// conversions and the inverse's iteration call it for every value.
inline double resistanceRatio(const CvdCoefficients& k, double t) {
    const double sum = detail::ratioWithoutC(k, t);
    if (t > 0) return sum;
    return detail::withCTerm(k, t, sum, std::pow(t, 3));
}

// dW/dt: A + 2*B*t, and below 0 degC also C*(4*t^3 - 300*t^2).
double ratioSlope(const CvdCoefficients& k, double t);

// The same two for a temperature held as a float, with the very bits of the two above, the
// cube mostly without std::pow (float_cube.h). The model's conversions and inverse use these.
inline double floatRatioAtOrBelowZero(const CvdCoefficients& k, float t) {
    const double x = t;
    const double sum = detail::ratioWithoutC(k, x);
    return withCubeOf(t, [&](double cube) { return detail::withCTerm(k, x, sum, cube); });
}

inline double floatResistanceRatio(const CvdCoefficients& k, float t) {
    if (t > 0) return detail::ratioWithoutC(k, t);
    return floatRatioAtOrBelowZero(k, t);
}

double floatRatioSlope(const CvdCoefficients& k, float t);

// A = alpha*(1 + delta/100), B = -alpha*delta*1e-4, C = -alpha*beta*1e-8.
CvdCoefficients fromAlphaDeltaBeta(const AlphaDeltaBeta& v);
// alpha = A + 100*B, delta = -1e4*B/alpha, beta = -1e8*C/alpha. alpha must not be 0 (it is
// positive for every set whose curve rises from 0 to 100 degC).
AlphaDeltaBeta toAlphaDeltaBeta(const CvdCoefficients& k);

} // namespace ohmtrak
