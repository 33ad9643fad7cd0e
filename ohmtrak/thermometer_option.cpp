/*
 * Runs the dialogue that changes the thermometer. The first answer is either a single letter,
 * which leads to a second prompt or the fit screen, or a nominal resistance. Each path ends in a
 * setter that either changes the model or returns a sentence saying why not, and that sentence
 * travels back up to changeThermometer, which alone shows it. An empty Refusal means no objection,
 * which covers an unchanged model as well as a changed one.
 */
#include "ohmtrak/thermometer_option.h"

#include "ohmtrak/coefficient_sets.h"
#include "ohmtrak/fit_screen.h"
#include "ohmtrak/main_screen.h"
#include "ohmtrak/texts.h"
#include "ohmtrak/thermometer_settings.h"
#include "platform/numbers.h"
#include "shell/main_screen.h"
#include "shell/number_entry.h"
#include "shell/screen_field.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

namespace ohmtrak {

namespace {

constexpr int promptRow = 23;
constexpr int entryRow = 24;
// Typed text starts in column 16, after the two columns of "? ", which leaves 80 - 16 + 1 = 65
// columns for it.
constexpr int entryColumn = 14;
// "? " and the typed text stay on the entry row: a longer entry is not taken.
constexpr std::size_t entryRoom = 80 - (entryColumn + 2) + 1;

using Refusal = std::optional<std::string_view>;

// Writes the prompt, reads one line on the entry row and blanks the row again.
std::string ask(shell::Shell& shell, std::string_view prompt) {
    platform::ConsoleServices& console = shell.console;
    shell::writeField(console, promptRow, 1, 80, prompt);
    console.moveCursor(entryRow, entryColumn);
    const std::string line = console.readLine("", true, false, entryRoom);
    shell::blankField(console, entryRow, 1, 80);
    return line;
}

// The mark is for the screen only: option 8 is no calculation, so nothing of it goes to paper.
// The reason takes the prompt's row, which a terminal of 24 rows shows at the menu as well.
void showRefusal(platform::ConsoleServices& console, std::string_view reason) {
    console.moveCursor(entryRow, entryColumn);
    console.setColour(platform::blinking(platform::Colour::Black), platform::Colour::White);
    console.printText(shell::invalidInputText);
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    shell::blankField(console, promptRow, 1, 80);
    shell::writeField(console, promptRow, entryColumn, 80 - entryColumn + 1, reason);
}

// Numbers count from 1 in the table's order, and choosePreset relies on that when it turns a
// number back into an index.
std::string presetPromptText() {
    std::string text(texts::presetPrompt);
    int number = 1;
    for (const CoefficientSet& set : coefficientSets())
        text += " " + std::to_string(number++) + " " + std::string(set.name);
    return text;
}

Refusal choosePreset(PrtModel& model, const std::string& line) {
    const auto sets = coefficientSets();
    const auto numbers = parseNumberList(line);
    // All tests come before the cast to an index. "1.5" differs from its floor, NaN differs even
    // from itself, and an infinity exceeds the size of the table. "2" passes and picks index 1.
    if (!numbers || numbers->size() != 1 || std::floor((*numbers)[0]) != (*numbers)[0] ||
        (*numbers)[0] < 1 || (*numbers)[0] > static_cast<double>(sets.size()))
        return "Give the number of a set from the list.";
    return setCoefficients(model, sets[static_cast<std::size_t>((*numbers)[0]) - 1]);
}

// "R0,x,y,z" or "x,y,z", where x, y, z make the set.
template <typename MakeSet>
Refusal enterCertificate(PrtModel& model, const std::string& line, MakeSet makeSet) {
    const auto numbers = parseNumberList(line);
    if (!numbers || (numbers->size() != 3 && numbers->size() != 4))
        return "Give four numbers, or three to keep R0.";
    const auto& v = *numbers;
    // With four numbers the set starts at index 1, after R0; with three it starts at index 0.
    const std::size_t first = v.size() - 3;
    const std::optional<CoefficientSet> set = makeSet(v[first], v[first + 1], v[first + 2]);
    if (!set) return "Alpha must not be zero.";
    // R0 and the set go in through one call, so a refusal of either leaves both as they were.
    if (v.size() == 4) return setThermometer(model, v[0], *set);
    return setCoefficients(model, *set);
}

std::optional<CoefficientSet> fromAbc(double a, double b, double c) {
    return certificateSet({a, b, c});
}

// An empty result stands for a zero alpha, the one case for which enterCertificate has its own
// sentence; the conversion is not called then. fromAbc returns a set for any input.
std::optional<CoefficientSet> fromAlphaDeltaBetaValues(double alpha, double delta, double beta) {
    if (alpha == 0) return std::nullopt;
    return certificateSet(fromAlphaDeltaBeta({alpha, delta, beta}));
}

// Today's nominal entry: the part before a comma, with the SI prefix letters; the sign is
// dropped.
Refusal enterNominal(shell::Shell& shell, PrtModel& model, const std::string& line) {
    // "-100,5" gives 100: the field ends at the comma and the sign is dropped before the limits
    // are checked.
    const std::string field = platform::readField(line);
    return setNominalResistance(model, std::abs(shell::parseEngineeringNumber(shell, field)));
}

// Only a one-character answer counts as a command, in either case: "p" gives 'P', while "PC" is
// left to the number entry. The casts to unsigned char are needed because the character functions
// are undefined for negative values, which code page bytes above 127 can be.
std::optional<char> commandLetter(const std::string& line) {
    if (line.size() != 1 || !std::isalpha(static_cast<unsigned char>(line[0]))) return std::nullopt;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
}

// An empty answer to the second prompt changes nothing.
Refusal runCommand(shell::Shell& shell, PrtModel& model, char letter) {
    // The fit screen is left by an exception, so nothing after runCommand in changeThermometer
    // runs on this path.
    if (letter == 'F') {
        runFitScreen(shell, model);
        throw shell::BackToMainMenu{};
    }
    std::string prompt;
    if (letter == 'P')
        prompt = presetPromptText();
    else if (letter == 'C')
        prompt = texts::certificatePrompt;
    else if (letter == 'D')
        prompt = texts::alphaDeltaBetaPrompt;
    else
        return "Give a number, or one of the letters P, C, D, F.";
    const std::string line = ask(shell, prompt);
    if (line.empty()) return std::nullopt;
    if (letter == 'P') return choosePreset(model, line);
    // C and D share one entry routine and differ only in the function that turns three numbers
    // into a set.
    if (letter == 'C') return enterCertificate(model, line, fromAbc);
    return enterCertificate(model, line, fromAlphaDeltaBetaValues);
}

} // namespace

void changeThermometer(shell::Shell& shell, PrtModel& model, const platform::Key& key) {
    platform::ConsoleServices& console = shell.console;
    shell::showOptionDescription(shell, texts::nominalDescription);
    if (key != platform::keys::Return) return;
    const std::string line = ask(shell, texts::nominalPrompt);
    // Taken from the first prompt alone: the answer to a second prompt is not stored here.
    shell.state.lastEntry = platform::readField(line);
    if (line.empty()) {
        shell::showOptionDescription(shell, texts::nominalDescription);
        return;
    }
    const PrtModel before = model;
    const std::optional<char> letter = commandLetter(line);
    const Refusal refusal =
        letter ? runCommand(shell, model, *letter) : enterNominal(shell, model, line);
    if (refusal) {
        showRefusal(console, *refusal);
        return;
    }
    // A number typed at the first prompt redraws the nominal value even if it is the same. After a
    // letter it is redrawn only when R0 really changed, for example by a certificate entered with
    // four numbers.
    if (!letter || model.nominalResistance != before.nominalResistance)
        showNewNominal(shell, model);
    showSetStatus(shell, model);
}

} // namespace ohmtrak
