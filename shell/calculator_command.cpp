/*
 * Turns the arguments of a calculator program into either a batch conversion or the starting state
 * of its full screen. The constructor does the work: it builds the option list and help text, has
 * the platform parse the arguments, then applies the shared options and after them the program's
 * own. When nothing is to be converted and the built-in settings were not asked for, the
 * remembered settings are loaded and the options applied a second time over them. A refusal or an
 * immediate answer is kept as an outcome, which run() reports in place of converting.
 */
#include "shell/calculator_command.h"

#include "platform/console.h"
#include "platform/data_files.h"
#include "platform/fixed_format.h"
#include "platform/numbers.h"
#include "shell/command_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace shell {

namespace {

constexpr std::string_view toTemperature = "--to-temperature";
constexpr std::string_view fromTemperature = "--from-temperature";
constexpr std::string_view scaleOption = "--scale";
constexpr std::string_view tableOption = "--table";
constexpr std::string_view columnOption = "--column";
constexpr std::string_view formatOption = "--format";
constexpr std::string_view digitsOption = "--digits";
constexpr std::string_view headerOption = "--header";
constexpr std::string_view noHeaderOption = "--no-header";
constexpr std::string_view factoryOption = "--factory";

constexpr const char* operands = "[VALUE... | -]";

// Standard input counts as values to convert when it is a pipe, a file or a socket; not when
// it is a terminal or a device such as /dev/null.
bool valuesOnStandardInput() {
    // When fstat fails, for instance because standard input is closed, there is nothing to read
    // and the program goes on as if nothing was piped in.
    struct stat status {};
    if (::fstat(STDIN_FILENO, &status) != 0) return false;
    return S_ISFIFO(status.st_mode) || S_ISREG(status.st_mode) || S_ISSOCK(status.st_mode);
}

// The whole text must be the number: "3x" stops before its end and is refused, as are an empty
// text, a leading blank or plus sign, and a number too large for int. Both limits are allowed
// values.
std::optional<int> smallNumber(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// Reads one part of the table. Gives the reason for a refusal and leaves value untouched, or gives
// nothing and sets value.
std::optional<std::string> tablePart(std::string_view text, const char* name, bool exaSuffix,
                                     double& value) {
    const CommandNumber number = parseCommandNumber(text, exaSuffix);
    if (number.fault != NumberFault::None)
        return std::string("--table: ") + name + " " + inQuotes(text) + ": " +
               std::string(numberFaultText(number.fault));
    if (!std::isfinite(number.value))
        return std::string("--table: ") + name + " " + inQuotes(text) + ": too large for a number";
    value = number.value;
    return std::nullopt;
}

} // namespace

// Exactly two colons are needed. In "0:100:10" they are at 1 and 5, which gives the parts "0",
// "100" and "10". The parts are read in that order and the first one refused ends the work.
std::variant<BatchTable, std::string> parseTableOption(std::string_view text, bool exaSuffix) {
    const std::size_t first = text.find(':');
    // Without a first colon the search is not continued, as npos + 1 would wrap round to 0.
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos)
        return "--table takes START:END:STEP (for example 0:100:10), not " + inQuotes(text);
    BatchTable table;
    if (auto refusal = tablePart(text.substr(0, first), "START", exaSuffix, table.start))
        return *refusal;
    if (auto refusal =
            tablePart(text.substr(first + 1, second - first - 1), "END", exaSuffix, table.end))
        return *refusal;
    if (auto refusal = tablePart(text.substr(second + 1), "STEP", exaSuffix, table.step))
        return *refusal;
    // Refuses a zero step and one lost in rounding, such as 1 at 1e16. Both ends are tried because
    // the value of largest magnitude, where rounding is coarsest, is at one of them.
    if (table.start + table.step == table.start || table.end + table.step == table.end)
        return "--table: the step " + inQuotes(text.substr(second + 1)) +
               " does not advance the value";
    // Span and step must have the same sign: 100:0:10 gives -100 * 10 = -1000 and is refused,
    // while 100:0:-10 gives 1000. When START equals END the product is 0 and either sign will do.
    if ((table.end - table.start) * table.step < 0)
        return "--table: the step " + inQuotes(text.substr(second + 1)) +
               " has the wrong sign to go from START to END";
    return table;
}

std::string plainNumberText(double value) {
    const std::string text = platform::numberToText(value);
    return text[0] == ' ' ? text.substr(1) : text;
}

std::string inQuotes(std::string_view text) {
    return "'" + std::string(text) + "'";
}

CalculatorCommand::CalculatorCommand(const CommandTexts& texts,
                                     std::span<const platform::ProgramOption> ownOptions,
                                     CalculatorProfile profile, const ScaleUnits& scaleUnits)
    : texts_(texts), ownOptions_(ownOptions), profile_(std::move(profile)),
      scaleUnits_(scaleUnits) {}

// One index picks both the scale and its unit, so the two arrays must be in the same order. An
// index outside either of them throws std::out_of_range.
std::unique_ptr<BatchConverter> CalculatorCommand::converter(const ShellState& screen) const {
    const auto index = static_cast<std::size_t>(screen.scaleIndex);
    return converterFor(profile_.scales.at(index), scaleUnits_.at(index), screen.direction);
}

std::string temperatureHeading(const ScaleUnit& unit) {
    return "temperature (" + std::string(unit.symbol) + ")";
}

// The order of the steps matters: texts and options first, then the info made from them, then
// parsing, and the settings last. After construction the object answers startsScreen() and run()
// from what was stored here.
CommandLine::CommandLine(int argc, const char* const* argv, CalculatorCommand& command)
    : command_(command), info_{} {
    const CommandTexts& t = command.texts();
    const std::string name = t.name;
    // Stores a built text and returns a view of it. A deque leaves its elements where they are
    // when it grows at the end; in a vector the strings would move, and views of short ones, held
    // inside the string object, would dangle.
    auto keep = [this](std::string text) -> std::string_view {
        return texts_.emplace_back(std::move(text));
    };
    // The program's own options come before the shared ones in the list.
    options_.assign(command.ownOptions().begin(), command.ownOptions().end());
    const std::string tValue(t.temperatureValue);
    const std::string qValue(t.quantityValue);
    options_.push_back({toTemperature, "",
                        keep("convert " + std::string(t.quantity) + " to temperature"), "",
                        keep(name + " --to-temperature " + qValue)});
    options_.push_back({fromTemperature, "",
                        keep("convert temperature to " + std::string(t.quantity) + " (at start)"),
                        "", keep(name + " --from-temperature " + tValue)});
    options_.push_back({scaleOption, "C|F|K|R", keep(std::string(t.scaleNames) + " (C at start)"),
                        "-s", keep(name + " -s F " + tValue)});
    options_.push_back({tableOption, "START:END:STEP",
                        "convert a table from START to END in steps of STEP", "",
                        keep(name + " --table 0:100:10")});
    options_.push_back({columnOption, "N", "convert field N of each line read (CSV or blanks)", "",
                        keep(name + " --column 2 - < logger.csv")});
    options_.push_back({formatOption, "text|csv|tsv", "aligned columns (at start), CSV or TSV", "",
                        keep(name + " --format csv --table 0:100:10 > table.csv")});
    options_.push_back({digitsOption, "N", "decimals of every number column, 0 to 9", "",
                        keep(name + " --digits 6 " + tValue)});
    options_.push_back({headerOption, "", "write the line naming the columns (at start)", "",
                        keep(name + " --header " + tValue)});
    options_.push_back({noHeaderOption, "", "leave out the line naming the columns", "",
                        keep(name + " --no-header " + tValue)});
    options_.push_back({factoryOption, "",
                        "full screen: built-in settings, the settings file unused", "",
                        keep(name + " --factory")});
    // Must be set before the epilogue is put together, because settingsHelp() finds the settings
    // file by this name.
    place_.program = name;
    const std::string epilogue =
        "With VALUEs, --table, or - (standard input, also when values are piped in), " + name +
        " converts\nthem and prints one row a value; with none it starts the full screen in "
        "the terminal.\nValues take one SI prefix after them as on the screen (10.5m is "
        "0.0105); a comma is refused.\nLines read are one value each; blank lines and lines "
        "starting with # are skipped.\nExit status: 0 every value converted (warnings "
        "included), 1 a value gave no result,\n2 a usage error.\nHard copy on the full screen "
        "goes to the printer destination named by LPT1: a file or\ndevice, or |command; when "
        "LPT1 is not set, the file lpt1.txt in the current folder.\n" +
        settingsHelp() + "Help pages (" + std::string(t.helpPages) +
        "): " + platform::programFolder().string() + "\nManual page: man " + name + "\n";
    info_ = {t.name, t.version, t.summary, nullptr, options_, operands, keep(epilogue)};
    const platform::ParsedArguments parsed = platform::handleArguments(argc, argv, info_);
    // The platform has already settled the answer, so no option is applied and no settings file is
    // read.
    if (parsed.exit) {
        outcome_ = parsed.exit;
        return;
    }
    request_.values = parsed.operands;
    given_ = parsed.given;
    const bool factory = std::any_of(given_.begin(), given_.end(), [](const auto& option) {
        return option.name == factoryOption;
    });
    // The first pass also decides whether there is a conversion, which startsScreen() depends on.
    // For a conversion, or with --factory, the settings are not loaded and place_.file stays
    // empty.
    std::optional<std::string> refusal = applyGiven();
    if (!refusal && startsScreen() && !factory) refusal = startFromRemembered();
    // A value refused is named with a pointer to the help, not the whole usage, so that the
    // reason stays in sight.
    if (refusal)
        outcome_ = platform::ArgumentsOutcome{
            2, "", name + ": " + *refusal + "\nTry '" + name + " --help' for the options.\n"};
}

// Works out the path for the help text without opening the file. When no path can be formed, the
// text says why in its place.
std::string CommandLine::settingsHelp() const {
    const auto file = platform::settingsFilePath(place_.program);
    const std::string where =
        file ? file->string() : "no file (neither XDG_CONFIG_HOME nor HOME is an absolute path)";
    return "The full screen starts with the settings it had when it last ended (hard copy "
           "always\nstarts off), kept in " +
           where +
           ";\noptions given change them. With --factory it starts from the built-in settings "
           "and\nneither reads nor writes that file. Conversions never read it: they start "
           "from the\nbuilt-in settings and the options given.\n";
}

// The shared options go first because the program's own are judged with the direction and scale
// they leave in screen_. It can run twice, the second time over the remembered settings.
std::optional<std::string> CommandLine::applyGiven() {
    if (auto refusal = applyShared(given_)) return refusal;
    return command_.apply(given_, screen_);
}

// The remembered settings become the start of the full screen, and the options given are
// applied again on top of them. A file that makes no sense leaves the built-in start, with a
// notice for the main screen.
std::optional<std::string> CommandLine::startFromRemembered() {
    // Set before the file is read, so the full screen has its place to keep settings even when no
    // file exists yet.
    place_.file = platform::settingsFilePath(place_.program);
    if (!place_.file) return std::nullopt;
    const platform::SettingsRead read =
        platform::readSettingsFile(*place_.file, settingsFirstLine(place_.program));
    if (!read.found) return std::nullopt;
    SettingsValues values(read.lines);
    ShellState remembered;
    std::optional<std::string> problem = read.problem;
    // Each step runs if the ones before it found no problem. The check for untaken keys has to
    // come last: a key that neither the shell nor the program took is then an unknown one.
    if (!problem) problem = takeShellSettings(command_.profile(), values, remembered);
    if (!problem) problem = command_.takeSettings(values);
    if (!problem) {
        if (const auto key = values.untaken()) problem = "no setting is called " + quotedText(*key);
    }
    // The settings are taken as a whole or not at all. The program may already have accepted its
    // part when a later check fails, so it is given an empty set, which puts it back to the
    // built-in state, and the shell's part is replaced by a fresh one carrying the notice.
    if (problem) {
        SettingsValues none({});
        command_.takeSettings(none);
        remembered = ShellState{};
        remembered.notice = settingsNotice(*problem);
    }
    // This overwrites the direction and scale set by the first pass, and takeSettings has replaced
    // the program's state too, so the options must be applied again.
    screen_ = remembered;
    return applyGiven();
}

// Options are taken in the order given, so of two that set the same thing the later one holds:
// --scale F --scale K leaves Kelvin.
std::optional<std::string>
CommandLine::applyShared(const std::vector<platform::GivenOption>& given) {
    // Noted for later rather than judged at once, as the need for values can be checked only when
    // every option has been seen: --table may follow --format.
    bool outputOptions = false;
    for (const platform::GivenOption& option : given) {
        if (auto refusal = applyOne(option)) return refusal;
        const std::string_view n = option.name;
        outputOptions = outputOptions || n == columnOption || n == formatOption ||
                        n == digitsOption || n == headerOption || n == noHeaderOption;
    }
    return decideConversion(outputOptions);
}

// Sets the field that belongs to one shared option. A name that matches none of them, such as an
// option of the program's own, changes nothing and is not refused.
std::optional<std::string> CommandLine::applyOne(const platform::GivenOption& option) {
    const std::string_view name = option.name;
    const std::string& value = option.value;
    if (name == toTemperature) screen_.direction = CalculationDirection::ToTemperature;
    if (name == fromTemperature) screen_.direction = CalculationDirection::FromTemperature;
    if (name == headerOption) request_.header = true;
    if (name == noHeaderOption) request_.header = false;
    if (name == scaleOption) {
        const auto index = scaleIndexOf(command_.profile().scales, value);
        if (!index) return "--scale takes C, F, K or R, not " + inQuotes(value);
        screen_.scaleIndex = *index;
    }
    if (name == tableOption) {
        // Whether E counts as a prefix comes from the profile, so the table's numbers follow the
        // same rule as entry on the screen.
        auto table = parseTableOption(value, command_.profile().exaSuffixOnEntry);
        if (auto* refusal = std::get_if<std::string>(&table)) return *refusal;
        request_.table = std::get<BatchTable>(table);
    }
    if (name == formatOption) {
        if (value == "text")
            request_.format = BatchFormat::Text;
        else if (value == "csv")
            request_.format = BatchFormat::Csv;
        else if (value == "tsv")
            request_.format = BatchFormat::Tsv;
        else
            return "--format takes text, csv or tsv, not " + inQuotes(value);
    }
    if (name == digitsOption) {
        // Since 0 is the lowest accepted, the -1 that stands for the columns' own decimals remains
        // the state of a request without this option.
        const auto digits = smallNumber(value, 0, platform::maxFixedDecimals);
        if (!digits) return "--digits takes a whole number from 0 to 9, not " + inQuotes(value);
        request_.digits = *digits;
    }
    if (name == columnOption) {
        // Fields count from 1. A 0 is refused because it means the whole line in the request,
        // which is also what decideConversion takes as "not given".
        const auto column = smallNumber(value, 1, 100000);
        if (!column) return "--column takes a field number from 1, not " + inQuotes(value);
        request_.column = *column;
    }
    return std::nullopt;
}

// Runs after all shared options. Sets convert_, then refuses options that would have no effect on
// what is about to happen.
std::optional<std::string> CommandLine::decideConversion(bool outputOptions) {
    const bool dash =
        std::find(request_.values.begin(), request_.values.end(), "-") != request_.values.end();
    // Standard input is examined when there are neither values nor a table. With --table 0:100:10
    // in a pipeline the piped data is therefore not taken as values; a "-" asks for it expressly.
    const bool piped = request_.values.empty() && !request_.table && valuesOnStandardInput();
    convert_ = !request_.values.empty() || request_.table || piped;
    if (outputOptions && !convert_)
        return "--format, --digits, --header, --no-header and --column need values to convert "
               "(VALUE..., --table or -)";
    // For example, --column 2 with the single value 5 is refused, since no line is read that could
    // have a second field.
    if (request_.column != 0 && !dash && !piped)
        return "--column picks a field of the lines read from standard input (-)";
    return std::nullopt;
}

// A stored outcome comes first, so a refused command line converts nothing. The converter is a
// temporary that lives until runBatch has returned.
int CommandLine::run() const {
    if (outcome_) return platform::reportArguments(info_, *outcome_);
    return runBatch(info_.name, request_, *command_.converter(screen_));
}

} // namespace shell
