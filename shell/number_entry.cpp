/*
 * Turns typed text such as "4.7m" into a number and handles the prompt and the refusal around it.
 * The number and its suffix are read separately from the same text: the platform converts the
 * digits, then a scan looks for a letter with a known factor. parseRequiredNumber puts a check of
 * the first characters in front of this, for callers that must tell a missing number from zero.
 */
#include "shell/number_entry.h"
#include "platform/numbers.h"

#include <array>
#include <cctype>
#include <cmath>

namespace shell {

namespace {

// One letter and its multiplier; a letter that works in both cases takes two entries.
struct Suffix {
    char letter;
    double factor;
};

// Lower-case "m" is milli and upper-case "M" mega; every other letter works in both cases.
constexpr std::array<Suffix, 17> suffixMultipliers = {{
    {'f', 1e-15},
    {'F', 1e-15},
    {'p', 1e-12},
    {'P', 1e-12},
    {'n', 1e-9},
    {'N', 1e-9},
    {'\xE6', 1e-6},
    {'u', 1e-6},
    {'U', 1e-6},
    {'m', 1e-3},
    {'k', 1e3},
    {'K', 1e3},
    {'M', 1e6},
    {'g', 1e9},
    {'G', 1e9},
    {'t', 1e12},
    {'T', 1e12},
}};

} // namespace

double suffixFactor(char letter, bool exaSuffix) {
    if (letter == 'e' || letter == 'E') return exaSuffix ? 1e15 : 0;
    for (const Suffix& s : suffixMultipliers)
        if (s.letter == letter) return s.factor;
    // No factor in the table is 0, so 0 can stand for "not a suffix".
    return 0;
}

// For "4.7m" the number is 4.7 and the scan passes "4", "." and "7", whose factor is 0, then stops
// at "m": 4.7 * 1e-3 = 0.0047. Later letters are not looked at.
double parseEngineeringNumber(std::string_view text, bool exaSuffix) {
    const double value = platform::textToNumber(text);
    for (char ch : text) {
        const double factor = suffixFactor(ch, exaSuffix);
        if (factor != 0) return value * factor;
    }
    return value;
}

double parseEngineeringNumber(const Shell& shell, std::string_view text) {
    return parseEngineeringNumber(text, shell.profile.exaSuffixOnEntry);
}

// For " -.5k" the space, the sign and the point are stepped over, the 5 passes the test, and the
// result is -500.
double parseRequiredNumber(std::string_view text, bool exaSuffix) {
    std::size_t i = text.find_first_not_of(' ');
    if (i != std::string_view::npos && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    // An empty or blank text leaves i at npos and a lone "-" leaves it at the end, so the length
    // test must come before text[i] is read. The cast is needed because isdigit is undefined for
    // negative char values.
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return NAN;
    return parseEngineeringNumber(text, exaSuffix);
}

std::string readEntryLine(Shell& shell) {
    return platform::readField(shell.console.readLine("", true, false));
}

// Both wordings finish in light grey, so what the user types is not in the prompt's white.
void showEntryPrompt(Shell& shell) {
    platform::ConsoleServices& console = shell.console;
    console.setColour(platform::Colour::White, platform::Colour::Black);
    console.tabTo(6);
    if (shell.profile.entryPrompt == EntryPromptVariant::WithSuffixHint) {
        console.printText("Please enter " + inputName(shell) +
                          " or press return with no input for main menu.");
        console.newLine();
        console.tabTo(6);
        console.printText("You may use a suffix (f,p,n,\xE6(u),m,k,M,G,T) if apropriate.");
        console.newLine();
        console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    } else {
        console.printText("Enter " + inputName(shell) +
                          " (or press return with no input for main menu.)");
        console.newLine();
        console.tabTo(6);
        console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    }
    console.newLine();
}

void printInvalidInput(Shell& shell) {
    platform::ConsoleServices& console = shell.console;
    console.setColour(platform::blinking(platform::Colour::Black), platform::Colour::White);
    console.printText(invalidInputText);
    // The printer gets text and line end in one call, while the screen's line is ended separately
    // below.
    if (shell.hardCopyOn()) console.printer().line(invalidInputText);
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    console.newLine();
}

} // namespace shell
