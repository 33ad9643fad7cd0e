#pragma once
// A coefficient set fitted by least squares to calibration points (temperature, resistance).
// R0, A and B come from the points at or above 0 degC alone: from three or more of them all
// three, from two of them R0 and alpha with the previous set's delta kept. C comes from the
// points below 0 degC with R0, A and B held; without such points the previous set's C is kept.
#include "ohmtrak/callendar_van_dusen.h"

#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace ohmtrak {

constexpr int fewestFitPoints = 2;
constexpr int mostFitPoints = 10;
// Two temperatures closer than this count as the same one.
constexpr double repeatedTemperatureSpan = 0.01; // degC

struct CalibrationPoint {
    double temperature = 0; // degC
    double resistance = 0;  // ohms
};

// Measured minus fitted: in ohms, and as the temperature the fitted set gives for the point's
// resistance minus the point's temperature (the ohms over the slope of the fitted curve there).
struct PointResidual {
    double ohms = 0;
    double celsius = 0;
};

struct CoefficientFit {
    double nominalResistance = 0; // ohms at 0 degC
    CvdCoefficients coefficients;
    bool deltaKept = false;               // only two points at or above 0 degC
    bool cFitted = false;                 // at least one point below 0 degC
    std::vector<PointResidual> residuals; // one per point, in the order given
};

enum class FitRefusal {
    PointCount, // fewer than fewestFitPoints or more than mostFitPoints
    NotFinite,  // a value that is not a number a float can hold
    ResistanceNotPositive,
    OutsideRange,        // a temperature outside the calculator's range
    RepeatedTemperature, // two points at the same temperature
    FewAboveZero,        // fewer than two points at or above 0 degC
    NotRising,           // the fitted curve is not one the calculator can use
};

using FitOutcome = std::variant<CoefficientFit, FitRefusal>;

// previous: the set in use, which gives delta or C where the points cannot. lowest and highest
// (degC) bound the temperatures of the points and the curve the fit must give.
FitOutcome fitCoefficients(std::span<const CalibrationPoint> points,
                           const CvdCoefficients& previous, double lowest, double highest);

// A sentence for the user, at most 60 characters.
std::string_view fitRefusalText(FitRefusal refusal);

} // namespace ohmtrak
