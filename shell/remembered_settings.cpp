/*
 * Carries a calculator's direction and scale from one run to the next as lines of key and value.
 * On the way in, takeShellSettings draws its keys from a SettingsValues, which marks what it hands
 * out so that a leftover key can be named afterwards. On the way out, runMainMenuRemembering
 * catches the ProgramExit that ends the menu, joins the program's own lines with the shell's,
 * replaces the file and lets the exit go on. Both ways use the same key and direction names.
 */
#include "shell/remembered_settings.h"

#include "platform/non_local_exits.h"
#include "shell/main_menu.h"

#include <array>
#include <charconv>

namespace shell {

namespace {

constexpr std::string_view directionKey = "direction";
constexpr std::string_view scaleKey = "scale";
// Indexed by the numeric value of CalculationDirection, so the order must follow the enum.
constexpr std::array<std::string_view, 2> directionNames = {"from-temperature", "to-temperature"};

std::string scaleLetters(const CalculatorProfile& profile) {
    std::string letters;
    for (std::size_t i = 0; i < profile.scales.size(); ++i) {
        // With four scales, i = 3 is the last and gets " or ", which gives "C, F, K or R".
        if (i > 0) letters += i + 1 == profile.scales.size() ? " or " : ", ";
        letters += profile.scales[i].key;
    }
    return letters;
}

// Without a format, to_chars writes the fewest digits that read back as the same value of that
// type. 64 characters are more than any float or double needs in this form, so the result's error
// is not looked at.
template <typename Number> std::string shortestText(Number value) {
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

} // namespace

// lines_ is declared before taken_, so it already holds the moved lines when its size is asked
// for.
SettingsValues::SettingsValues(platform::SettingsLines lines)
    : lines_(std::move(lines)), taken_(lines_.size(), false) {}

// A key given twice yields its first line every time; the second line stays untaken, and untaken()
// then names the key.
std::optional<std::string> SettingsValues::take(std::string_view key) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].first != key) continue;
        taken_[i] = true;
        return lines_[i].second;
    }
    return std::nullopt;
}

std::optional<std::string> SettingsValues::untaken() const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (!taken_[i]) return lines_[i].first;
    return std::nullopt;
}

std::string settingsFirstLine(std::string_view program) {
    return "# " + std::string(program) + " settings";
}

std::string quotedText(std::string_view text) {
    constexpr std::size_t shown = 16; // of a long text, enough to find it by
    // A text of up to 19 characters is shown whole, since 16 characters and three dots would take
    // as much room.
    if (text.size() > shown + 3) return "'" + std::string(text.substr(0, shown)) + "...'";
    return "'" + std::string(text) + "'";
}

std::string refusedValue(std::string_view key, std::string_view value, std::string_view wanted) {
    return std::string(key) + " " + quotedText(value) + " is not " + std::string(wanted);
}

void addShellSettings(const CalculatorProfile& profile, const ShellState& state,
                      platform::SettingsLines& lines) {
    lines.emplace_back(directionKey, directionNames.at(static_cast<std::size_t>(state.direction)));
    lines.emplace_back(scaleKey, std::string(1, profile.scales.at(state.scaleIndex).key));
}

// The keys are applied one by one: when the scale is refused, a direction taken before it is
// already in the state. A key that is not given leaves its part of the state alone.
std::optional<std::string> takeShellSettings(const CalculatorProfile& profile,
                                             SettingsValues& values, ShellState& state) {
    if (const auto direction = values.take(directionKey)) {
        if (*direction == directionNames[0])
            state.direction = CalculationDirection::FromTemperature;
        else if (*direction == directionNames[1])
            state.direction = CalculationDirection::ToTemperature;
        else
            return refusedValue(directionKey, *direction, "from-temperature or to-temperature");
    }
    if (const auto scale = values.take(scaleKey)) {
        const auto index = scaleIndexOf(profile.scales, *scale);
        if (!index) return refusedValue(scaleKey, *scale, scaleLetters(profile));
        state.scaleIndex = *index;
    }
    return std::nullopt;
}

std::string settingsNotice(std::string_view problem) {
    return "Settings file ignored: " + std::string(problem);
}

std::string exactText(float value) {
    return shortestText(value);
}

std::string exactText(double value) {
    return shortestText(value);
}

std::optional<float> exactFloat(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "1.5x" stops at the x and gives nothing, as do an empty
    // text and a value outside the range of float.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void runMainMenuRemembering(Shell& shell, const SettingsPlace& place,
                            const std::function<platform::SettingsLines()>& own) {
    try {
        runMainMenu(shell);
    } catch (const platform::ProgramExit&) {
        // own() is called only now, so its lines tell the values at the end of the run, not those
        // at its start.
        if (place.file) {
            platform::SettingsLines lines = own();
            addShellSettings(shell.profile, shell.state, lines);
            const std::vector<std::string> comments = {
                "Written by " + place.program +
                " when it ends, read when its full screen starts "
                "(not with --factory)."};
            platform::replaceFile(
                *place.file,
                platform::settingsText(settingsFirstLine(place.program), comments, lines));
        }
        // Passes on the same exception, so the exit carries on as if it had not been caught.
        throw;
    }
}

} // namespace shell
