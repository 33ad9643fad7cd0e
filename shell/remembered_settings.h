#pragma once
// The settings a calculator remembers from one run of its full screen to the next: the values
// read from its settings file, taken key by key by the parts that know them; the shell's own
// keys (direction and scale: hard copy always starts off and is never kept); the one-line
// notice for a file that was refused; and the writing of the file when the program ends.
#include "platform/settings_file.h"
#include "shell/calculator_profile.h"
#include "shell/shell.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The lines of a file that was read; each part takes the keys it knows, and a key nobody takes
// makes the file one that is not understood.
class SettingsValues {
  public:
    explicit SettingsValues(platform::SettingsLines lines);
    // The value of the key, which counts as taken; nothing when the file does not give it.
    std::optional<std::string> take(std::string_view key);
    // The first key not taken, if any.
    std::optional<std::string> untaken() const;

  private:
    platform::SettingsLines lines_;
    std::vector<bool> taken_;
};

// "# voltex settings": the first line of the program's file.
std::string settingsFirstLine(std::string_view program);

// A text from the file in quotes, cut short when long: "'tpye'".
std::string quotedText(std::string_view text);
// Why a value was refused: "scale 'Q' is not C, F, K or R".
std::string refusedValue(std::string_view key, std::string_view value, std::string_view wanted);

// The shell's keys: "direction" (from-temperature, to-temperature) and "scale" (its letter).
void addShellSettings(const CalculatorProfile& profile, const ShellState& state,
                      platform::SettingsLines& lines);
// Sets the state from the keys given; why a value makes no sense, or nothing.
std::optional<std::string> takeShellSettings(const CalculatorProfile& profile,
                                             SettingsValues& values, ShellState& state);

// The notice the main screen shows once for a file that was refused, "Settings file ignored: "
// and the problem; problems are worded to fit the row with it.
std::string settingsNotice(std::string_view problem);

// Numbers written so that reading them back gives the very same float or double.
std::string exactText(float value);
std::string exactText(double value);
std::optional<float> exactFloat(std::string_view text);

// Where a program keeps its settings.
struct SettingsPlace {
    std::string program;                       // "voltex"
    std::optional<std::filesystem::path> file; // none: --factory, or no folder to keep it in
};

// Runs the main menu. However the program then ends by platform::ProgramExit (the exit option,
// Ctrl-C, a closed terminal, a fatal error), the settings are first written to the file, when
// there is one: the program's lines, then the shell's. A file that can not be written is left
// as it was, and the program ends as it would have.
[[noreturn]] void runMainMenuRemembering(Shell& shell, const SettingsPlace& place,
                                         const std::function<platform::SettingsLines()>& own);

} // namespace shell
