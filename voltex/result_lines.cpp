// The two calculation lines: temperature to EMF and EMF to temperature.
#include "shell/float_range.h"
#include "shell/services.h"
#include "voltex/inverse.h"
#include "voltex/screens.h"

#include <cmath>

namespace voltex {

void temperatureToEmfLine(const Voltex& voltex, shell::Shell& shell, double x) {
    const ThermocoupleType& type = voltex.current();
    shell::tabToInputField(shell);
    const float margin = (type.highLimit - type.lowLimit) / 20;
    // A typed value beyond the range of a float is refused before it is converted.
    const float celsius =
        shell::fitsFloat(x) ? shell::scaleToCelsius(shell, static_cast<float>(x)) : NAN;
    if (!(celsius <= type.highLimit + margin && celsius >= type.lowLimit - margin)) {
        shell::printInvalidInput(shell);
        return;
    }
    shell::printTemperatureField(shell, static_cast<float>(x));
    const bool outOfRange = selectSubRange(type, celsius).outOfRange;
    const double emf = emfFromTemperature(type, celsius);
    shell::finishQuantityResult(shell, emf, outOfRange);
}

void emfToTemperatureLine(const Voltex& voltex, shell::Shell& shell, double x) {
    const ThermocoupleType& type = voltex.current();
    const EmfLimits limits = emfLimits(type);
    const float margin = inverseSlope(type, limits).margin;
    shell::tabToInputField(shell);
    shell::printEngineeringField(shell, x);
    if (!(x <= limits.high + margin && x >= limits.low - margin)) {
        shell::printInvalidInput(shell);
        return;
    }
    const InverseResult result = temperatureFromEmf(type, limits, x);
    if (!result.converged) {
        shell::printInvalidInput(shell);
        return;
    }
    shell::finishTemperatureResult(shell, result.t, result.outOfRange);
}

} // namespace voltex
