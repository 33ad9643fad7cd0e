/*
 * Prints one result line for a value: the input field first, then either the converted result or
 * the invalid-input notice. Both directions follow the same steps. The input is printed before the
 * conversion is checked, so a refused value still appears on its line.
 */
#include "ohmtrak/calculation_lines.h"

#include "ohmtrak/prt_conversions.h"
#include "ohmtrak/resistance_display.h"
#include "shell/echo_output.h"
#include "shell/float_range.h"
#include "shell/input_range.h"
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
    // The model takes Celsius, while the field printed above stays in the selected scale.
    const ResistanceAnswer answer =
        resistanceForTemperature(model, shell::scaleToCelsius(shell, typed));
    if (answer.check == shell::RangeCheck::Invalid) {
        shell::printInvalidInput(shell);
        return;
    }
    // Out of range is no refusal here: the result is printed and the flag goes along with it.
    finishResistanceResult(shell, model, answer.r, answer.check == shell::RangeCheck::OutOfRange);
}

void calculateFromResistance(shell::Shell& shell, const PrtModel& model, double x) {
    shell::tabToInputField(shell);
    printResistanceField(shell, model, x);
    const PrtTemperatureAnswer answer = temperatureForResistance(model, x);
    if (answer.check == shell::RangeCheck::Invalid) {
        shell::printInvalidInput(shell);
        return;
    }
    shell::finishTemperatureResult(shell, answer.t, answer.check == shell::RangeCheck::OutOfRange);
}

} // namespace ohmtrak
