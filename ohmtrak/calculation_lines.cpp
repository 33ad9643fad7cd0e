#include "ohmtrak/calculation_lines.h"

#include "ohmtrak/input_range.h"
#include "shell/echo_output.h"
#include "shell/float_range.h"
#include "shell/number_display.h"
#include "shell/number_entry.h"
#include "shell/result_field.h"
#include "shell/scales.h"

namespace ohmtrak {

void calculateFromTemperature(shell::Shell& shell, const PrtModel& model, double x) {
    shell::tabToInputField(shell);
    // Beyond the float range the value becomes an infinity, which the range test rejects.
    const float typed = shell::toFloat(x);
    shell::printTemperatureField(shell, typed);
    const float t = shell::scaleToCelsius(shell, typed);
    const RangeCheck check = checkRange(t, model.lowestTemperature, model.highestTemperature);
    if (check == RangeCheck::Invalid) {
        shell::printInvalidInput(shell);
        return;
    }
    const double r = resistanceFromTemperature(model, t);
    shell::finishQuantityResult(shell, r, check == RangeCheck::OutOfRange);
}

void calculateFromResistance(shell::Shell& shell, const PrtModel& model, double x) {
    shell::tabToInputField(shell);
    shell::printEngineeringField(shell, x);
    const ResistanceLimits limits = resistanceLimits(model);
    const RangeCheck check = checkRange(x, limits.lowest, limits.highest);
    const InverseResult inverse =
        check == RangeCheck::Invalid ? InverseResult{} : temperatureFromResistance(model, x);
    if (!inverse.converged) {
        shell::printInvalidInput(shell);
        return;
    }
    shell::finishTemperatureResult(shell, inverse.temperature, check == RangeCheck::OutOfRange);
}

} // namespace ohmtrak
