#pragma once
// The platinum resistance thermometer: the Callendar-Van Dusen equation scaled by the nominal
// resistance at 0 degrees Celsius, and its inverse by a fixed-slope iteration.
namespace ohmtrak {

struct PrtModel {
    float coefficientA = 3.90802e-3f;  // 1/degC
    float coefficientB = -5.802e-7f;   // 1/degC^2
    float coefficientC = -4.2735e-12f; // 1/degC^4, only at or below 0 degC
    float nominalResistance = 100;     // ohms at 0 degC (a Pt100)
    float lowestTemperature = -200;    // degC
    float highestTemperature = 850;    // degC
    // The resistances at the two temperature limits, set by the heading of every calculation.
    float resistanceAtLowest = 0;
    float resistanceAtHighest = 0;
};

// R(t) = R0 * (1 + A*t + B*t^2 + C*(t - 100)*t^3), in double precision, C only for t <= 0.
double resistanceFromTemperature(const PrtModel& model, float t);

struct InverseResult {
    float temperature = 0; // degC
    bool converged = false;
    int corrections = 0;
};

constexpr int correctionLimit = 100;
constexpr double relativeTolerance = 1e-6;

// Starts at 0 degC and corrects t by (R(t) - r) / (A * R0) until R(t) is within one part per
// million of r. Fails after correctionLimit corrections, and at once for r = 0 or R0 = 0,
// where the relative test has nothing to divide by.
InverseResult temperatureFromResistance(const PrtModel& model, double r);

} // namespace ohmtrak
