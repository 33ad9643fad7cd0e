#include "ohmtrak/calculation_lines.h"

#include "shell/echo_output.h"
#include "shell/float_range.h"
#include "shell/input_range.h"
#include "shell/number_display.h"
#include "shell/number_entry.h"
#include "shell/result_field.h"
#include "shell/scales.h"

namespace ohmtrak {

namespace {
// Both ranges reach a twentieth of their span beyond either limit, worked out in double.
constexpr int marginDivisor = 20;
} // namespace

void calculateFromTemperature(shell::Shell& shell, const PrtModel& model, double x) {
    shell::tabToInputField(shell);
    // Beyond the float range the value becomes an infinity, which the range test rejects.
    const float typed = shell::toFloat(x);
    shell::printTemperatureField(shell, typed);
    const float t = shell::scaleToCelsius(shell, typed);
    const shell::RangeCheck check = shell::checkRange<double>(
        t, model.lowestTemperature, model.highestTemperature, marginDivisor);
    if (check == shell::RangeCheck::Invalid) {
        shell::printInvalidInput(shell);
        return;
    }
    const double r = resistanceFromTemperature(model, t);
    shell::finishQuantityResult(shell, r, check == shell::RangeCheck::OutOfRange);
}

void calculateFromResistance(shell::Shell& shell, const PrtModel& model, double x) {
    shell::tabToInputField(shell);
    shell::printEngineeringField(shell, x);
    const ResistanceLimits limits = resistanceLimits(model);
    const shell::RangeCheck check =
        shell::checkRange<double>(x, limits.lowest, limits.highest, marginDivisor);
    const InverseResult inverse =
        check == shell::RangeCheck::Invalid ? InverseResult{} : temperatureFromResistance(model, x);
    if (!inverse.converged) {
        shell::printInvalidInput(shell);
        return;
    }
    shell::finishTemperatureResult(shell, inverse.t, check == shell::RangeCheck::OutOfRange);
}

} // namespace ohmtrak
