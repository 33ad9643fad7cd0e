// The heading of every calculation: direction, type, alloys, standard, scale, cold junction and
// the valid input range in temperature and EMF against that junction.
#include "shell/services.h"
#include "voltex/conversions.h"
#include "voltex/screens.h"

#include <string>

namespace voltex {

namespace {

// Draws on the screen only; printerLines writes the same title and alloys for the printer.
void titleBar(const Voltex& voltex, shell::Shell& shell, const std::string& title) {
    shell::openHeadingBand(shell, 1);
    platform::ConsoleServices& console = shell.console;
    console.moveCursor(2, 6);
    console.printText(title);
    console.newLine();
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    console.tabTo(6);
    console.printText(voltex.current().alloys);
    console.newLine();
}

// Ends in "to be" because the caller prints the reference junction's temperature straight after
// it. Screen and printer share this text.
std::string scaleLine(const shell::Shell& shell) {
    return ", Temperatures in " + shell.scale().text + ", cold junction assumed to be";
}

// The last line is left open, without a newline, just as on the screen, so that the temperature
// can follow on it.
void printerLines(const Voltex& voltex, shell::Shell& shell, const std::string& title) {
    platform::ConsoleServices& console = shell.console;
    console.printer().text(title);
    console.printer().newLine();
    console.printer().tab(6);
    console.printer().text(voltex.current().alloys);
    console.printer().newLine();
    console.printer().tab(6);
    console.printer().text(standardHeadingText(voltex) + scaleLine(shell));
}

// A limit in the selected scale with its EMF in brackets.
void rangeEnd(shell::Shell& shell, float celsius, float emf) {
    // The closing bracket is left to the caller, which writes ") to " after the low end and ")"
    // after the high one.
    shell::printTemperatureField(shell, shell::celsiusToScale(shell, celsius));
    shell::echoText(shell, " (");
    shell::printEngineeringField(shell, emf);
}

} // namespace

void showCalculationHeading(const Voltex& voltex, shell::Shell& shell) {
    const ThermocoupleType& type = voltex.current();
    const std::string title =
        shell.directionText() + " calculation for type " + type.letter + " thermocouples";
    titleBar(voltex, shell, title);
    platform::ConsoleServices& console = shell.console;
    console.tabTo(6);
    console.printText(standardHeadingText(voltex) + scaleLine(shell));
    // Comes after the screen's line and before the temperature, at the point where both lines stop
    // at "to be".
    if (shell.hardCopyOn()) printerLines(voltex, shell, title);
    // The state keeps the junction in Celsius, so it is converted to the selected scale for
    // display.
    shell::printTemperatureField(shell, shell::celsiusToScale(shell, voltex.referenceJunction));
    shell::echoNewLine(shell);
    shell::echoTab(shell, 6, 6);
    shell::echoText(shell, "Valid input range ");
    // These EMFs shift with the reference junction while the temperatures beside them do not: with
    // the junction at the type's low limit, the low EMF shown is 0.
    const EmfLimits limits = junctionEmfLimits(voltex);
    rangeEnd(shell, type.lowLimit, limits.low);
    shell::echoText(shell, ") to ");
    rangeEnd(shell, type.highLimit, limits.high);
    shell::echoText(shell, ")");
    shell::echoNewLine(shell);
}

} // namespace voltex
