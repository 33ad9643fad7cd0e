// Option 8's C key: the temperature of the reference (cold) junction, typed in the selected
// scale on row 24 under a prompt on row 23 that gives the type's range and the value now set.
#include "platform/numbers.h"
#include "shell/float_range.h"
#include "shell/number_display.h"
#include "shell/number_entry.h"
#include "shell/screen_field.h"
#include "shell/services.h"
#include "voltex/screens.h"

#include <cmath>
#include <string>

namespace voltex {

namespace {

constexpr int promptRow = 23;
constexpr int entryRow = 24;
constexpr int entryColumn = 14;

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

std::string shownTemperature(const shell::Shell& shell, float celsius) {
    return trimmed(shell::temperatureText(shell, shell::celsiusToScale(shell, celsius)));
}

std::string promptText(const Voltex& voltex, const shell::Shell& shell) {
    const ThermocoupleType& type = voltex.current();
    return "Cold junction temperature in " + shell.scale().text + ", " +
           shownTemperature(shell, type.lowLimit) + " to " +
           shownTemperature(shell, type.highLimit) + " (Return keeps " +
           shownTemperature(shell, voltex.referenceJunction) + "):";
}

// The typed value in Celsius, or NaN when it is no number or no float can hold it.
float typedCelsius(const shell::Shell& shell, const std::string& field) {
    const double value = shell::parseRequiredNumber(field, shell.profile.exaSuffixOnEntry);
    if (!shell::fitsFloat(value)) return NAN;
    return shell::scaleToCelsius(shell, static_cast<float>(value));
}

} // namespace

bool enterReferenceJunction(Voltex& voltex, shell::Shell& shell) {
    platform::ConsoleServices& console = shell.console;
    shell::blankField(console, promptRow, 1, 80);
    console.moveCursor(promptRow, 1);
    console.printText(promptText(voltex, shell));
    console.moveCursor(entryRow, entryColumn);
    const std::string field = platform::readField(console.readLine("", true, false));
    shell::blankField(console, entryRow, 1, 80);
    if (field.empty() || voltex.setReferenceJunction(typedCelsius(shell, field))) return true;
    // Screen only: option 8 is no calculation, so nothing of it goes to paper.
    console.moveCursor(entryRow, entryColumn);
    console.setColour(platform::blinking(platform::Colour::Black), platform::Colour::White);
    console.printText(shell::invalidInputText);
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    return false;
}

} // namespace voltex
