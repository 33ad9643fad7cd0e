#pragma once
// The command line of a calculator program. With values to convert (on the command line, a
// --table, "-", or values piped into standard input) the program converts them without the full
// screen and needs no terminal, from the built-in settings and the options given; with none it
// starts the full screen with the settings it remembered from its last run (unless --factory
// is given) and the options given on top of them.
// The options both calculators share (direction, scale, table, output format) are handled here;
// each program adds its own through CalculatorCommand.
#include "platform/program_arguments.h"
#include "shell/batch_run.h"
#include "shell/calculator_profile.h"
#include "shell/remembered_settings.h"
#include "shell/shell_state.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace shell {

// How a temperature scale is written in a column heading, and the size of its degree.
struct ScaleUnit {
    std::string_view symbol;     // "°C", "K" (UTF-8)
    double celsiusPerDegree = 1; // 5/9 for Fahrenheit
};
using ScaleUnits = std::array<ScaleUnit, 4>; // as the profile's scales

// Celsius, Fahrenheit and Kelvin, then the program's own fourth scale.
constexpr ScaleUnits scaleUnitsWith(ScaleUnit fourth) {
    return {{{"\xC2\xB0"
              "C",
              1.0},
             {"\xC2\xB0"
              "F",
              5.0 / 9.0},
             {"K", 1.0},
             fourth}};
}

struct CommandTexts {
    const char* name;                  // "voltex"
    const char* version;               // "1.4"
    const char* summary;               // one line
    std::string_view quantity;         // "EMF"
    std::string_view scaleNames;       // "Celsius, Fahrenheit, Kelvin or Rankine"
    std::string_view temperatureValue; // a value for the examples: "250"
    std::string_view quantityValue;    // "10.5m"
    std::string_view helpPages;        // "vtx0.hlp to vtx8.hlp"
};

// What the command line needs of a calculator program. The program hands its texts, its own
// options, its profile and its scales' units to the base when it is made (the texts, options
// and units are the program's constants, which outlive it); it takes its own options as they
// come and makes the converter for the values given.
class CalculatorCommand {
  public:
    CalculatorCommand(const CommandTexts& texts,
                      std::span<const platform::ProgramOption> ownOptions,
                      CalculatorProfile profile, const ScaleUnits& scaleUnits);
    CalculatorCommand(const CalculatorCommand&) = delete;
    CalculatorCommand& operator=(const CalculatorCommand&) = delete;
    virtual ~CalculatorCommand() = default;

    const CommandTexts& texts() const { return texts_; }
    std::span<const platform::ProgramOption> ownOptions() const { return ownOptions_; }
    const CalculatorProfile& profile() const { return profile_; }
    // Takes the program's own options among those given (the direction and scale are already
    // known from `screen`); the reason for the first refusal, or nothing.
    [[nodiscard]] virtual std::optional<std::string>
    apply(const std::vector<platform::GivenOption>& given, const ShellState& screen) = 0;
    // The converter of the values given, in the scale and direction of `screen`.
    std::unique_ptr<BatchConverter> converter(const ShellState& screen) const;
    // The program's own remembered settings: its state becomes the built-in one with the keys
    // it takes from values, or stays as it was when one of them makes no sense (why, then).
    // With no values given, the state becomes the built-in one.
    virtual std::optional<std::string> takeSettings(SettingsValues& values) = 0;

  private:
    virtual std::unique_ptr<BatchConverter> converterFor(const TemperatureScale& scale,
                                                         const ScaleUnit& unit,
                                                         CalculationDirection direction) const = 0;

    const CommandTexts& texts_;
    std::span<const platform::ProgramOption> ownOptions_;
    CalculatorProfile profile_;
    const ScaleUnits& scaleUnits_;
};

// The command line of a calculator on a model of its own: the model as the command line set it
// (the full screen starts with it), and the converter of type Batch on it.
template <class Model, class Batch> class ModelCommand : public CalculatorCommand {
  public:
    using CalculatorCommand::CalculatorCommand;

    Model model;

  private:
    std::unique_ptr<BatchConverter> converterFor(const TemperatureScale& scale,
                                                 const ScaleUnit& unit,
                                                 CalculationDirection direction) const final {
        return std::make_unique<Batch>(model, scale, unit, direction);
    }
};

class CommandLine {
  public:
    CommandLine(int argc, const char* const* argv, CalculatorCommand& command);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // False when the command line is answered at once (--help, --version, a usage error) or
    // asks for a conversion: run() does that.
    bool startsScreen() const { return !outcome_ && !convert_; }
    int run() const; // the exit status
    // The options and texts, for the full screen's own handling of the arguments.
    const platform::ProgramInfo& info() const { return info_; }
    const ShellState& screenSettings() const { return screen_; }
    // Where the full screen keeps its settings; no file with --factory.
    const SettingsPlace& settingsPlace() const { return place_; }

  private:
    std::optional<std::string> applyShared(const std::vector<platform::GivenOption>& given);
    std::optional<std::string> applyOne(const platform::GivenOption& option);
    std::optional<std::string> decideConversion(bool outputOptions);
    std::optional<std::string> applyGiven();
    std::optional<std::string> startFromRemembered();
    std::string settingsHelp() const;

    CalculatorCommand& command_;
    std::deque<std::string> texts_; // what the options' and the info's views point into
    std::vector<platform::ProgramOption> options_;
    platform::ProgramInfo info_;
    std::optional<platform::ArgumentsOutcome> outcome_;
    std::vector<platform::GivenOption> given_;
    ShellState screen_;
    SettingsPlace place_;
    BatchRequest request_;
    bool convert_ = false;
};

// "START:END:STEP", each a number with an optional prefix: the table, or why it was refused.
std::variant<BatchTable, std::string> parseTableOption(std::string_view text, bool exaSuffix);

// A number as numberToText writes it, without the space before a positive one: "-270", "1372".
std::string plainNumberText(double value);

// The text in single quotes, as a refusal quotes what was given: "'abc'".
std::string inQuotes(std::string_view text);

// A heading for a temperature column: "temperature (°C)".
std::string temperatureHeading(const ScaleUnit& unit);

} // namespace shell
