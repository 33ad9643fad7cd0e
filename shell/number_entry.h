#pragma once
// Numbers typed with an SI prefix letter ("4.7m", "10k"), the manual entry line and prompt,
// and the " Invalid input " report.
#include "shell/shell.h"

#include <string>
#include <string_view>

namespace shell {

// textToNumber of the text, times the factor of the first suffix letter found anywhere in it.
// Never fails: a text without a number gives 0.
double parseEngineeringNumber(std::string_view text, bool exaSuffix);
double parseEngineeringNumber(const Shell& shell, std::string_view text);

// As parseEngineeringNumber where a value is required: NaN for a text that does not start with
// a number (an optional sign, then a digit, or a point and a digit), such as a word or "nan".
double parseRequiredNumber(std::string_view text, bool exaSuffix);

// The factor of an SI prefix letter ('\xE6' is the micro sign), or 0 for a letter that is none.
double suffixFactor(char letter, bool exaSuffix);

// Reads one line after "? " and leaves the cursor after the typed text; the first field.
std::string readEntryLine(Shell& shell);
void showEntryPrompt(Shell& shell);

inline constexpr std::string_view invalidInputText = " Invalid input ";

// invalidInputText blinking at the cursor (and on paper with its line end), then a new line.
void printInvalidInput(Shell& shell);

} // namespace shell
