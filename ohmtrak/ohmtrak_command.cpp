#include "ohmtrak/ohmtrak_command.h"

#include "ohmtrak/batch_conversion.h"
#include "ohmtrak/curve_check.h"
#include "ohmtrak/profile.h"
#include "ohmtrak/version.h"
#include "shell/command_number.h"
#include "shell/float_range.h"

#include <array>

namespace ohmtrak {

namespace {

constexpr std::string_view nominalOption = "--r0";
constexpr std::string_view coefficientsOption = "--coefficients";

constexpr std::array<platform::ProgramOption, 2> options = {{
    {nominalOption, "OHMS", "the nominal resistance at 0 C (100 at start)", "",
     "ohmtrak --r0 1k 85"},
    {coefficientsOption, "NAME|A,B,C", "a coefficient set of the table by name, or A,B,C", "",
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

const shell::ScaleUnits units = {{
    {"\xC2\xB0"
     "C",
     1.0},
    {"\xC2\xB0"
     "F",
     5.0 / 9.0},
    {"K", 1.0},
    {"\xC2\xB0"
     "R\xC3\xA9",
     5.0 / 4.0},
}};

std::string inQuotes(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::optional<std::string> applyNominal(PrtModel& model, const std::string& value) {
    const shell::CommandNumber number = shell::parseCommandNumber(value, true);
    if (number.fault != shell::NumberFault::None)
        return "--r0 " + inQuotes(value) + ": " + std::string(shell::numberFaultText(number.fault));
    if (!shell::fitsFloat(number.value) || !(static_cast<float>(number.value) > 0))
        return "--r0 " + inQuotes(value) + ": a nominal resistance is a number above 0 ohms";
    model.nominalResistance = static_cast<float>(number.value);
    return std::nullopt;
}

// The three numbers of "A,B,C", or nothing.
std::optional<std::array<double, 3>> threeNumbers(std::string_view text) {
    std::array<double, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (i == numbers.size() - 1)) return std::nullopt;
        const shell::CommandNumber number = shell::parseCommandNumber(text.substr(0, comma), false);
        if (number.fault != shell::NumberFault::None || !shell::fitsFloat(number.value))
            return std::nullopt;
        numbers[i] = number.value;
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return numbers;
}

std::optional<std::string> applyCoefficients(PrtModel& model, const std::string& value) {
    for (const CoefficientSet& set : coefficientSets()) {
        if (set.name != value) continue;
        model.coefficients = set;
        return std::nullopt;
    }
    const auto numbers = threeNumbers(value);
    if (!numbers)
        return "--coefficients takes the name of a set (" +
               std::string(coefficientSets().front().name) + ") or A,B,C, not " + inQuotes(value);
    CoefficientSet set{"certificate", static_cast<float>((*numbers)[0]),
                       static_cast<float>((*numbers)[1]), static_cast<float>((*numbers)[2]),
                       "calibration certificate"};
    if (const auto fault =
            checkCurve({set.a, set.b, set.c}, model.lowestTemperature, model.highestTemperature))
        return "--coefficients " + inQuotes(value) + ": " + std::string(curveFaultText(*fault));
    model.coefficients = set;
    return std::nullopt;
}

} // namespace

OhmtrakCommand::OhmtrakCommand() : profile_(makeProfile()) {}

const shell::CommandTexts& OhmtrakCommand::texts() const {
    return commandTexts;
}

std::span<const platform::ProgramOption> OhmtrakCommand::ownOptions() const {
    return options;
}

const shell::ScaleUnits& OhmtrakCommand::scaleUnits() const {
    return units;
}

std::optional<std::string> OhmtrakCommand::apply(const std::vector<platform::GivenOption>& given,
                                                 const shell::ShellState&) {
    for (const platform::GivenOption& option : given) {
        std::optional<std::string> refusal;
        if (option.name == nominalOption) refusal = applyNominal(model, option.value);
        if (option.name == coefficientsOption) refusal = applyCoefficients(model, option.value);
        if (refusal) return refusal;
    }
    return std::nullopt;
}

std::unique_ptr<shell::BatchConverter>
OhmtrakCommand::converter(const shell::ShellState& screen) const {
    const auto index = static_cast<std::size_t>(screen.scaleIndex);
    return std::make_unique<OhmtrakBatch>(model, profile_.scales.at(index), units.at(index),
                                          screen.direction);
}

} // namespace ohmtrak
