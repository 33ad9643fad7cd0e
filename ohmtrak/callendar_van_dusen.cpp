/*
 * Computes the slope of the resistance ratio and converts coefficient sets between their two
 * forms. The plain and the float slope share one formula and differ in how they obtain the cube.
 */
#include "ohmtrak/callendar_van_dusen.h"

#include <cmath>

namespace ohmtrak {

namespace {

// This adds the derivative of C*(t - 100)*t^3, that is, of C*(t^4 - 100*t^3).
double slopeWithCTerm(const CvdCoefficients& k, double slope, double cube, double square) {
    return slope + k.c * (4 * cube - 300 * square);
}

} // namespace

double ratioSlope(const CvdCoefficients& k, double t) {
    const double slope = k.a + 2 * k.b * t;
    if (t > 0) return slope;
    return slopeWithCTerm(k, slope, std::pow(t, 3), std::pow(t, 2));
}

// t^2 of a float is exact, so it is what std::pow(t, 2) gives.
double floatRatioSlope(const CvdCoefficients& k, float t) {
    const double x = t;
    const double slope = k.a + 2 * k.b * x;
    if (x > 0) return slope;
    return withCubeOf(t, [&](double cube) { return slopeWithCTerm(k, slope, cube, x * x); });
}

CvdCoefficients fromAlphaDeltaBeta(const AlphaDeltaBeta& v) {
    return {v.alpha * (1 + v.delta / 100), -v.alpha * v.delta * 1e-4, -v.alpha * v.beta * 1e-8};
}

AlphaDeltaBeta toAlphaDeltaBeta(const CvdCoefficients& k) {
    // alpha comes first because the other two divide by it; in A + 100*B the delta parts cancel.
    const double alpha = k.a + 100 * k.b;
    return {alpha, -1e4 * k.b / alpha, -1e8 * k.c / alpha};
}

} // namespace ohmtrak
