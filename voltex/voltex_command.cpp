/*
 * Applies the command line's thermocouple options to the model and supplies the texts, units and
 * profile the shared command code works with. Options are read in two passes: standard and type
 * settle the valid range, then the reference junction is converted to Celsius and checked against
 * it. Failures come back as message text, and nullopt means every option was accepted.
 */
#include "voltex/voltex_command.h"

#include "shell/command_number.h"
#include "voltex/conversions.h"
#include "voltex/remembered.h"
#include "voltex/version.h"
#include "voltex/voltex_calculator.h"

#include <array>

namespace voltex {

namespace {

// These constants serve both the option table and the comparisons in apply, but the error messages
// spell the names out again and must be changed with them.
constexpr std::string_view typeOption = "--type";
constexpr std::string_view standardOption = "--standard";
constexpr std::string_view junctionOption = "--reference-junction";

constexpr std::array<platform::ProgramOption, 3> options = {{
    {typeOption, "S|R|J|K|T|E|B|N", "the thermocouple type (K at start)", "-t", "voltex -t J 100"},
    {standardOption, "its90|ipts68", "the reference functions (ipts68 at start)", "",
     "voltex --standard its90 -t K 250"},
    {junctionOption, "T", "reference junction, in the chosen scale (0 at start)", "",
     "voltex --reference-junction 23 -t K 250"},
}};

const shell::CommandTexts commandTexts{
    "voltex",
    versionNumber,
    "thermocouple calculator: EMF and temperature for the eight standard types",
    "EMF",
    "Celsius, Fahrenheit, Kelvin or Rankine",
    "250",
    "10.5m",
    "vtx0.hlp to vtx8.hlp, voltex.txt",
};

// A Rankine degree is 5/9 of a Celsius degree, so a span of 9 °R equals 5 °C.
constexpr shell::ScaleUnits units = shell::scaleUnitsWith({"\xC2\xB0"
                                                           "R",
                                                           5.0 / 9.0});

} // namespace

VoltexCommand::VoltexCommand() : ModelCommand(commandTexts, options, voltexProfile(), units) {}

// Changes go straight into the model as options are read, so a message returned for a later option
// leaves the earlier ones applied. If an option is repeated, the last one wins.
std::optional<std::string> VoltexCommand::apply(const std::vector<platform::GivenOption>& given,
                                                const shell::ShellState& screen) {
    // The standard and the type first: the junction is checked against the type's range.
    for (const platform::GivenOption& option : given) {
        if (option.name == standardOption) {
            const auto standard = standardNamed(option.value);
            if (!standard)
                return "--standard takes its90 or ipts68, not " + shell::inQuotes(option.value);
            model.setStandard(*standard);
        }
        if (option.name == typeOption) {
            // The row is found in the table of the standard set so far and kept if a later option
            // changes the standard. With "-t J --standard its90" the row comes from the IPTS-68
            // table, so both tables must list the types in the same order.
            const auto index = typeIndexOf(model, option.value);
            if (!index)
                return "--type takes S, R, J, K, T, E, B or N, not " +
                       shell::inQuotes(option.value);
            model.setType(*index);
        }
    }
    // A second pass makes the order on the command line irrelevant: a junction given ahead of
    // --type is still checked against the type finally chosen.
    for (const platform::GivenOption& option : given) {
        if (option.name != junctionOption) continue;
        const shell::CommandNumber number = shell::parseCommandNumber(option.value, false);
        if (number.fault != shell::NumberFault::None)
            return "--reference-junction " + shell::inQuotes(option.value) + ": " +
                   std::string(shell::numberFaultText(number.fault));
        // The value is read in the scale chosen for the screen, so scaleIndex must be settled
        // before this call.
        const shell::TemperatureScale& scale = profile().scales.at(screen.scaleIndex);
        // The model holds Celsius, hence the conversion before the check: 73.4 typed in Fahrenheit
        // is 23 °C. The message gives the limits in Celsius whatever scale was typed.
        if (!model.setReferenceJunction(typedCelsius(scale, number.value))) {
            const ThermocoupleType& type = model.current();
            // The degree sign and the C are separate literals because C is a hex digit and would
            // otherwise be read as part of the \xB0 escape.
            return "--reference-junction " + shell::inQuotes(option.value) +
                   " is no temperature of type " + type.letter + "'s range, " +
                   shell::plainNumberText(type.lowLimit) + " to " +
                   shell::plainNumberText(type.highLimit) +
                   " \xC2\xB0"
                   "C";
        }
    }
    return std::nullopt;
}

// Remembered values go into the same model that apply changes.
std::optional<std::string> VoltexCommand::takeSettings(shell::SettingsValues& values) {
    return takeRemembered(values, model);
}

} // namespace voltex
