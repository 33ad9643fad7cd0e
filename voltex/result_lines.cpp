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
    shell::tabToInputField(shell);
    const EmfAnswer answer = emfForTemperature(voltex, typedCelsius(shell.scale(), x));
    // An invalid temperature ends the line before its field is printed.
    if (answer.check == shell::RangeCheck::Invalid) {
        shell::printInvalidInput(shell);
        return;
    }
    // The field shows x in the selected scale, as it came in; only the conversion uses Celsius.
    shell::printTemperatureField(shell, static_cast<float>(x));
    // A temperature outside the type's limits still gets its EMF, passed on with the out-of-range
    // flag.
    shell::finishQuantityResult(shell, answer.emf, answer.check == shell::RangeCheck::OutOfRange);
}

void emfToTemperatureLine(const Voltex& voltex, shell::Shell& shell, double x) {
    shell::tabToInputField(shell);
    // Printed before the conversion, so a refused EMF still stands on the line ahead of the
    // invalid-input text.
    shell::printEngineeringField(shell, x);
    const TemperatureAnswer answer = temperatureFromJunctionEmf(voltex, x);
    if (answer.refused) {
        shell::printInvalidInput(shell);
        return;
    }
    shell::finishTemperatureResult(shell, answer.t, answer.outOfRange);
}

} // namespace voltex
