#include "ohmtrak/curve_check.h"

#include "shell/float_range.h"

#include <cmath>
#include <vector>

namespace ohmtrak {

namespace {

// Where the slope can take its least and greatest values: the ends of the range, 0 degC
// (where the C term starts), and below 0 the turning points of the cubic slope, the roots of
// 2B + C*(12t^2 - 600t) = 0, that is t = 25 -+ sqrt(625 - B/(6C)).
std::vector<double> slopeCandidates(const CvdCoefficients& k, double lowest, double highest) {
    std::vector<double> ts = {lowest, highest};
    if (lowest < 0 && highest > 0) ts.push_back(0);
    if (k.c == 0) return ts;
    const double discriminant = 625 - k.b / (6 * k.c);
    if (!(discriminant >= 0)) return ts;
    for (double t : {25 - std::sqrt(discriminant), 25 + std::sqrt(discriminant)})
        if (t > lowest && t < highest && t < 0) ts.push_back(t);
    return ts;
}

bool allFinite(const CvdCoefficients& k) {
    return shell::fitsFloat(k.a) && shell::fitsFloat(k.b) && shell::fitsFloat(k.c);
}

} // namespace

std::optional<CurveFault> checkCurve(const CvdCoefficients& k, double lowest, double highest) {
    if (!allFinite(k)) return CurveFault::NotFinite;
    if (!(resistanceRatio(k, lowest) > 0)) return CurveFault::NotPositive;
    const std::vector<double> ts = slopeCandidates(k, lowest, highest);
    for (double t : ts)
        if (!(ratioSlope(k, t) > 0)) return CurveFault::NotRising;
    for (double t : ts)
        if (!(ratioSlope(k, t) < 2 * k.a)) return CurveFault::TooSteep;
    return std::nullopt;
}

std::string_view curveFaultText(CurveFault fault) {
    switch (fault) {
    case CurveFault::NotFinite:
        return "A coefficient is not a number a float can hold.";
    case CurveFault::NotPositive:
        return "The resistance at the lowest temperature is not positive.";
    case CurveFault::NotRising:
        return "The curve does not rise with temperature over the range.";
    case CurveFault::TooSteep:
        return "The curve steepens more than twice over the range.";
    }
    return {};
}

} // namespace ohmtrak
