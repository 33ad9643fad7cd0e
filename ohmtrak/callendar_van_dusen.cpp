#include "ohmtrak/callendar_van_dusen.h"

#include <cmath>

namespace ohmtrak {

double ratioSlope(const CvdCoefficients& k, double t) {
    const double slope = k.a + 2 * k.b * t;
    if (t > 0) return slope;
    return slope + k.c * (4 * std::pow(t, 3) - 300 * std::pow(t, 2));
}

CvdCoefficients fromAlphaDeltaBeta(const AlphaDeltaBeta& v) {
    return {v.alpha * (1 + v.delta / 100), -v.alpha * v.delta * 1e-4, -v.alpha * v.beta * 1e-8};
}

AlphaDeltaBeta toAlphaDeltaBeta(const CvdCoefficients& k) {
    const double alpha = k.a + 100 * k.b;
    return {alpha, -1e4 * k.b / alpha, -1e8 * k.c / alpha};
}

} // namespace ohmtrak
