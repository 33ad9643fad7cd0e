// The two calculation lines: temperature to EMF and EMF to temperature.
#include "shell/float_range.h"
#include "shell/input_range.h"
#include "shell/services.h"
#include "voltex/conversions.h"
#include "voltex/inverse.h"
#include "voltex/screens.h"

#include <cmath>

namespace voltex {

void temperatureToEmfLine(const Voltex& voltex, shell::Shell& shell, double x) {
    const ThermocoupleType& type = voltex.current();
    shell::tabToInputField(shell);
    // A typed value beyond the range of a float is refused before it is converted.
    const float celsius =
        shell::fitsFloat(x) ? shell::scaleToCelsius(shell, static_cast<float>(x)) : NAN;
    const shell::RangeCheck check =
        shell::checkRange<float>(celsius, type.lowLimit, type.highLimit, temperatureMarginDivisor);
    if (check == shell::RangeCheck::Invalid) {
        shell::printInvalidInput(shell);
        return;
    }
    shell::printTemperatureField(shell, static_cast<float>(x));
    const double emf = junctionEmf(voltex, celsius);
    shell::finishQuantityResult(shell, emf, check == shell::RangeCheck::OutOfRange);
}

void emfToTemperatureLine(const Voltex& voltex, shell::Shell& shell, double x) {
    shell::tabToInputField(shell);
    shell::printEngineeringField(shell, x);
    const TemperatureAnswer answer = temperatureFromJunctionEmf(voltex, x);
    if (answer.refused) {
        shell::printInvalidInput(shell);
        return;
    }
    shell::finishTemperatureResult(shell, answer.t, answer.outOfRange);
}

} // namespace voltex
