/*
 * Ends a calculation line in one of three ways that share one order: tab to the result field,
 * print the value, then let endLine add the warning, if due, and the new line.
 */
#include "shell/result_field.h"

#include "shell/echo_output.h"
#include "shell/number_display.h"
#include "shell/scales.h"

namespace shell {

namespace {

void endLine(Shell& shell, bool outOfRange) {
    if (outOfRange) printOutOfRangeWarning(shell);
    echoNewLine(shell);
}

} // namespace

void finishQuantityResult(Shell& shell, double value, bool outOfRange) {
    tabToResultField(shell);
    printEngineeringField(shell, value);
    endLine(shell, outOfRange);
}

void finishFieldResult(Shell& shell, std::string_view text, bool outOfRange) {
    tabToResultField(shell);
    echoText(shell, text);
    endLine(shell, outOfRange);
}

void finishTemperatureResult(Shell& shell, float celsius, bool outOfRange) {
    tabToResultField(shell);
    // The selected scale enters only here, at display; callers pass Celsius whatever the scale.
    printTemperatureField(shell, celsiusToScale(shell, celsius));
    endLine(shell, outOfRange);
}

} // namespace shell
