/*
 * Fits the resistance at zero and the curve's coefficients to measured points. fitCoefficients
 * refuses unsuitable points first, then splits the rest at 0 degC, because the C term acts only
 * below it. The upper points give R0, A and B, which are then held while the lower points give C.
 * The order matters, since each stage builds on the one before and the residuals need the finished
 * curve. A stage that fails ends in a FitRefusal, which fitRefusalText puts into words.
 */
#include "ohmtrak/coefficient_fit.h"

#include "ohmtrak/curve_check.h"
#include "ohmtrak/least_squares.h"
#include "shell/float_range.h"

#include <cmath>
#include <optional>

namespace ohmtrak {

namespace {

using Points = std::span<const CalibrationPoint>;

std::optional<FitRefusal> checkPoint(const CalibrationPoint& p, double lowest, double highest) {
    if (!shell::fitsFloat(p.temperature) || !shell::fitsFloat(p.resistance))
        return FitRefusal::NotFinite;
    if (!(p.resistance > 0)) return FitRefusal::ResistanceNotPositive;
    if (p.temperature < lowest || p.temperature > highest) return FitRefusal::OutsideRange;
    return std::nullopt;
}

// Compares each pair once, which the limit on the number of points keeps cheap; a gap of exactly
// repeatedTemperatureSpan is allowed.
bool anyRepeated(Points points) {
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (std::abs(points[i].temperature - points[j].temperature) < repeatedTemperatureSpan)
                return true;
    return false;
}

// The first fault found is the one reported: the count, then the points in turn, then repeats,
// whose comparison relies on finite temperatures.
std::optional<FitRefusal> checkPoints(Points points, double lowest, double highest) {
    const auto count = static_cast<int>(points.size());
    if (count < fewestFitPoints || count > mostFitPoints) return FitRefusal::PointCount;
    for (const CalibrationPoint& p : points)
        if (auto refusal = checkPoint(p, lowest, highest)) return refusal;
    if (anyRepeated(points)) return FitRefusal::RepeatedTemperature;
    return std::nullopt;
}

struct Split {
    std::vector<CalibrationPoint> upper; // at or above 0 degC
    std::vector<CalibrationPoint> lower; // below 0 degC
};

Split splitAtZero(Points points) {
    Split split;
    for (const CalibrationPoint& p : points)
        (p.temperature >= 0 ? split.upper : split.lower).push_back(p);
    return split;
}

// The columns work in u = t / 100, which keeps them of one size over the whole range.
std::vector<double> resistances(const std::vector<CalibrationPoint>& points) {
    std::vector<double> y;
    for (const CalibrationPoint& p : points) y.push_back(p.resistance);
    return y;
}

// R = x0 + x1*u + x2*u^2, so R0 = x0, A = x1 / (100 R0), B = x2 / (1e4 R0).
std::optional<CoefficientFit> fitQuadratic(const std::vector<CalibrationPoint>& upper) {
    std::vector<std::vector<double>> columns(3);
    for (const CalibrationPoint& p : upper) {
        const double u = p.temperature / 100;
        columns[0].push_back(1);
        columns[1].push_back(u);
        columns[2].push_back(u * u);
    }
    const auto x = solveLeastSquares(columns, resistances(upper));
    if (!x) return std::nullopt;
    // A solution of 100, 39 and -0.6 gives R0 = 100, A = 39 / 10000 = 0.0039 and B = -0.6 /
    // 1000000 = -6e-7.
    CoefficientFit fit;
    fit.nominalResistance = (*x)[0];
    fit.coefficients.a = (*x)[1] / (100 * (*x)[0]);
    fit.coefficients.b = (*x)[2] / (1e4 * (*x)[0]);
    return fit;
}

// With delta held, R = R0 + R0*alpha*f(t) with f(t) = (1 + delta/100)*t - delta*1e-4*t^2;
// in u: R = x0 + x1 * f(t)/100, so alpha = x1 / (100 R0).
std::optional<CoefficientFit> fitWithDelta(const std::vector<CalibrationPoint>& upper,
                                           double delta) {
    std::vector<std::vector<double>> columns(2);
    for (const CalibrationPoint& p : upper) {
        const double t = p.temperature;
        columns[0].push_back(1);
        // This is 0 at 0 degC and 1 at 100 degC whatever delta is, so x1 is the rise in ohms
        // between the two.
        columns[1].push_back(((1 + delta / 100) * t - delta * 1e-4 * t * t) / 100);
    }
    const auto x = solveLeastSquares(columns, resistances(upper));
    if (!x) return std::nullopt;
    CoefficientFit fit;
    fit.nominalResistance = (*x)[0];
    // The beta of 0 leaves C at zero; fitCoefficients sets it afterwards.
    fit.coefficients = fromAlphaDeltaBeta({(*x)[1] / (100 * (*x)[0]), delta, 0});
    fit.deltaKept = true;
    return fit;
}

// With R0, A and B held, R - R0*(1 + A*t + B*t^2) = R0*C*(t - 100)*t^3; in u the column is
// (u - 1)*u^3 and its coefficient R0*C*1e8.
std::optional<double> fitC(const std::vector<CalibrationPoint>& lower, const CoefficientFit& fit) {
    // The fit arrives with the previous C in it, which must be out of the baseline, or the new C
    // would come out as a mere correction to the old one.
    CvdCoefficients withoutC = fit.coefficients;
    withoutC.c = 0;
    std::vector<double> column;
    std::vector<double> y;
    for (const CalibrationPoint& p : lower) {
        const double u = p.temperature / 100;
        // At -100 degC u is -1 and the entry is (-2) * (-1) = 2, standing for (-200) * (-1e6) =
        // 2e8; hence the 1e8 in the returned quotient.
        column.push_back((u - 1) * u * u * u);
        y.push_back(p.resistance -
                    fit.nominalResistance * resistanceRatio(withoutC, p.temperature));
    }
    const auto x = solveLeastSquares({column}, y);
    if (!x) return std::nullopt;
    return (*x)[0] / (1e8 * fit.nominalResistance);
}

void addResiduals(CoefficientFit& fit, Points points) {
    for (const CalibrationPoint& p : points) {
        const double fitted =
            fit.nominalResistance * resistanceRatio(fit.coefficients, p.temperature);
        const double slope = fit.nominalResistance * ratioSlope(fit.coefficients, p.temperature);
        const double ohms = p.resistance - fitted;
        // Dividing by the local slope turns ohms into degrees: 0.039 ohm off at 0.39 ohm per
        // degree is 0.1 degree.
        fit.residuals.push_back({ohms, ohms / slope});
    }
}

bool usable(const CoefficientFit& fit, double lowest, double highest) {
    return shell::fitsFloat(fit.nominalResistance) && fit.nominalResistance > 0 &&
           !checkCurve(fit.coefficients, lowest, highest);
}

std::optional<CoefficientFit> fitUpper(const Split& split, const CvdCoefficients& previous) {
    // Three unknowns need three points; with two, the curvature is borrowed from the previous set,
    // whose A + 100*B must not be 0.
    if (split.upper.size() >= 3) return fitQuadratic(split.upper);
    return fitWithDelta(split.upper, toAlphaDeltaBeta(previous).delta);
}

} // namespace

FitOutcome fitCoefficients(Points points, const CvdCoefficients& previous, double lowest,
                           double highest) {
    if (auto refusal = checkPoints(points, lowest, highest)) return *refusal;
    const Split split = splitAtZero(points);
    if (split.upper.size() < 2) return FitRefusal::FewAboveZero;
    std::optional<CoefficientFit> fit = fitUpper(split, previous);
    // R0 is tested before the lower fit because fitC divides by it; the negated comparison refuses
    // a NaN as well.
    if (!fit || !(fit->nominalResistance > 0)) return FitRefusal::NotRising;
    // Without points below zero the previous C stays in force, and the whole curve is still
    // checked with it.
    fit->coefficients.c = previous.c;
    if (!split.lower.empty()) {
        const std::optional<double> c = fitC(split.lower, *fit);
        if (!c) return FitRefusal::NotRising;
        fit->coefficients.c = *c;
        fit->cFitted = true;
    }
    if (!usable(*fit, lowest, highest)) return FitRefusal::NotRising;
    addResiduals(*fit, points);
    return *fit;
}

std::string_view fitRefusalText(FitRefusal refusal) {
    switch (refusal) {
    // The limits are spelled out in the text and must follow fewestFitPoints and mostFitPoints.
    case FitRefusal::PointCount:
        return "A fit takes from 2 to 10 points.";
    case FitRefusal::NotFinite:
        return "A value is not a number a float can hold.";
    case FitRefusal::ResistanceNotPositive:
        return "A resistance is not above zero.";
    case FitRefusal::OutsideRange:
        return "A temperature lies outside the range.";
    case FitRefusal::RepeatedTemperature:
        return "Two points have the same temperature.";
    case FitRefusal::FewAboveZero:
        return "At least 2 points must lie at or above 0 \xF8"
               "C.";
    case FitRefusal::NotRising:
        return "The fitted curve does not rise steadily with temperature.";
    }
    return {};
}

} // namespace ohmtrak
