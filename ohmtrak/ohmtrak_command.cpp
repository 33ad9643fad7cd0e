/*
 * Turns the command line's nominal resistance and coefficient set into changes of the model, and
 * hands remembered settings to the same model. Each apply function first parses the text and then
 * offers the result to the model, so a malformed value and an unacceptable one get different
 * messages. Throughout, an empty optional means success and a string is the message of refusal.
 */
#include "ohmtrak/ohmtrak_command.h"

#include "ohmtrak/profile.h"
#include "ohmtrak/remembered.h"
#include "ohmtrak/thermometer_settings.h"
#include "ohmtrak/version.h"
#include "shell/command_number.h"

#include <array>
#include <cctype>

namespace ohmtrak {

namespace {

constexpr std::string_view nominalOption = "--r0";
constexpr std::string_view coefficientsOption = "--coefficients";

// The set names in this help text are typed by hand, unlike those in setNames, so a new row in the
// coefficient sets needs a change here too.
constexpr std::array<platform::ProgramOption, 2> options = {{
    {nominalOption, "OHMS", "the nominal resistance at 0 C (100 at start)", "",
     "ohmtrak --r0 1k 85"},
    {coefficientsOption, "NAME|A,B,C",
     "the coefficient set: ipts68 (at start), iec60751, jis1604, us392, or A,B,C", "",
     "ohmtrak --coefficients 3.9083e-3,-5.775e-7,-4.183e-12 85"},
}};

const shell::CommandTexts commandTexts{
    "ohmtrak",
    versionNumber,
    "platinum resistance thermometer calculator",
    "resistance",
    "Celsius, Fahrenheit, Kelvin or Reaumur",
    "85",
    "138.5",
    "otrk0.hlp to otrk8.hlp, ohmtrak.txt",
};

// The factor is the size of one Reaumur degree in Celsius degrees: 80 * 5/4 = 100, the boiling
// point of water. The unit is in UTF-8, not in the single-byte codes of the screens.
constexpr shell::ScaleUnits units = shell::scaleUnitsWith({"\xC2\xB0"
                                                           "R\xC3\xA9",
                                                           5.0 / 4.0});

std::optional<std::string> applyNominal(PrtModel& model, const std::string& value) {
    const shell::CommandNumber number = shell::parseCommandNumber(value, true);
    if (number.fault != shell::NumberFault::None)
        return "--r0 " + shell::inQuotes(value) + ": " +
               std::string(shell::numberFaultText(number.fault));
    if (const auto refusal = setNominalResistance(model, number.value))
        return "--r0 " + shell::inQuotes(value) + ": " + refusalClause(*refusal);
    return std::nullopt;
}

// Built from the table itself, so the message keeps up with it: at present ipts68, iec60751,
// jis1604, us392.
std::string setNames() {
    std::string names;
    for (const CoefficientSet& set : coefficientSets())
        names += (names.empty() ? "" : ", ") + std::string(set.name);
    return names;
}

std::optional<std::string> applyCoefficients(PrtModel& model, const std::string& value) {
    const auto set = parseCoefficientsOption(value);
    if (!set)
        return "--coefficients takes the name of a set (" + setNames() + ") or A,B,C, not " +
               shell::inQuotes(value);
    // A set that parses can still be refused by the model, for instance when three well-formed
    // numbers do not give a usable curve.
    if (const auto refusal = setCoefficients(model, *set))
        return "--coefficients " + shell::inQuotes(value) + ": " + refusalClause(*refusal);
    return std::nullopt;
}

} // namespace

OhmtrakCommand::OhmtrakCommand() : ModelCommand(commandTexts, options, makeProfile(), units) {}

std::optional<std::string> OhmtrakCommand::apply(const std::vector<platform::GivenOption>& given,
                                                 const shell::ShellState&) {
    // Options take effect in the order given, so the later of two equal ones wins. The first
    // refusal ends the loop, and what earlier options changed in the model is not undone.
    for (const platform::GivenOption& option : given) {
        std::optional<std::string> refusal;
        if (option.name == nominalOption) refusal = applyNominal(model, option.value);
        // An option has one name, so at most one of the two tests holds and this assignment cannot
        // overwrite a refusal from the line before.
        if (option.name == coefficientsOption) refusal = applyCoefficients(model, option.value);
        if (refusal) return refusal;
    }
    return std::nullopt;
}

std::optional<std::string> OhmtrakCommand::takeSettings(shell::SettingsValues& values) {
    return takeRemembered(values, model);
}

} // namespace ohmtrak
