#include "voltex/exact_inverse.h"

#include "shell/input_range.h"
#include "voltex/inverse.h"

#include <algorithm>
#include <cmath>

namespace voltex {

namespace {

constexpr int probeCount = 4096;    // slope probes per side when the span is looked for
constexpr int maxSteps = 60;        // bisection alone narrows any span to rounding by then
constexpr double tolerance = 1e-10; // degrees: a Newton step this small ends the search

bool rises(const ThermocoupleType& type, double t) {
    return exactEmfAndSlope(type, t).slope > 0;
}

// From `from`, where the function rises, towards `to`: `to` itself when the function rises all
// the way, else the point between two probes where the slope changes sign.
double riseEnd(const ThermocoupleType& type, double from, double to) {
    double inside = from;
    for (int i = 1; i <= probeCount; ++i) {
        const double t = from + (to - from) * i / probeCount;
        if (!rises(type, t)) {
            double outside = t;
            for (int k = 0; k < maxSteps; ++k) {
                const double mid = 0.5 * (inside + outside);
                (rises(type, mid) ? inside : outside) = mid;
            }
            return inside;
        }
        inside = t;
    }
    return to;
}

} // namespace

ExactInverse::ExactInverse(const ThermocoupleType& type) : type_(&type) {
    // The margin and its ends in single precision, as the temperature-to-EMF line checks them.
    const float margin =
        shell::rangeMargin<float>(type.lowLimit, type.highLimit, temperatureMarginDivisor);
    const float lowest = type.lowLimit - margin;
    const float highest = type.highLimit + margin;
    const double low = riseEnd(type, type.highLimit, lowest);
    const double high = riseEnd(type, type.highLimit, highest);
    for (int i = 0; i < knotCount; ++i) {
        knotT_[i] = i == knotCount - 1 ? high : low + (high - low) * i / (knotCount - 1);
        knotE_[i] = exactEmf(type, knotT_[i]);
    }
}

std::optional<double> ExactInverse::temperature(double emf) const {
    if (!(emf >= knotE_.front() && emf <= knotE_.back())) return std::nullopt;
    const auto above = std::upper_bound(knotE_.begin() + 1, knotE_.end() - 1, emf);
    const auto i = static_cast<std::size_t>(above - knotE_.begin());
    double lo = knotT_[i - 1];
    double hi = knotT_[i];
    // Start from the straight line between the two knots, then Newton's method; a step that
    // would leave the bracket [lo, hi] halves it instead.
    const double width = knotE_[i] - knotE_[i - 1];
    double t = width > 0 ? lo + (hi - lo) * (emf - knotE_[i - 1]) / width : lo;
    for (int step = 0; step < maxSteps; ++step) {
        const EmfAndSlope e = exactEmfAndSlope(*type_, t);
        const double error = e.emf - emf;
        if (error == 0) return t;
        (error < 0 ? lo : hi) = t;
        double next = t - error / e.slope;
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        if (std::fabs(next - t) <= tolerance) return next;
        t = next;
    }
    return t;
}

} // namespace voltex
