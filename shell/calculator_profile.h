#pragma once
// What differs between the calculator programs: texts, layout numbers, and entry and display
// choices. The program's own behaviour comes through the Calculator interface.
#include "shell/temperature_scale.h"

#include <array>
#include <string>
#include <utility>

namespace shell {

// The main screen's frame: a box on rows 4 to 19, or one with a full-width lower panel on rows
// 19 and 20 that closes on row 21.
enum class FrameVariant { Plain, WithLowerPanel };

// The prompt lines of a manual calculation: with the line that lists the suffix letters, or
// the short form.
enum class EntryPromptVariant { WithSuffixHint, Short };

struct CalculatorProfile {
    // Texts (code page 437 bytes).
    std::string menuItem8;                     // 26 characters, space-padded
    std::array<std::string, 2> directionTexts; // 26 characters each: 11 + " to " + 11
    std::string quantityUnit;                  // "V", or "\xEA" for ohms
    std::string unitSeparator;                 // between mantissa and prefix: "" or " "
    std::string temperatureSeparator;          // between a temperature and its scale text
    TemperatureScales scales;                  // scale indexes 1..4

    // Layout.
    FrameVariant frame = FrameVariant::Plain;
    int paperInputColumn = 20;
    int paperResultColumn = 50;
    std::pair<int, int> manualUnderlineColumns{19, 49}; // paper columns of the two underlines
    std::pair<int, int> blockUnderlineColumns{19, 49};
    int newLinesBeforeBlockSummary = 1; // after the step interval, before "From ..."

    // Entry and display.
    EntryPromptVariant entryPrompt = EntryPromptVariant::Short;
    bool exaSuffixOnEntry = false; // "e" and "E" read as 1e15
    int displayPrefixCount = 10;   // 10: "f" to "T"; 11: up to "E"

    // Help.
    std::string helpFilePrefix;    // pages are prefix + digit + ".hlp"
    std::string printableHelpFile; // copied to the printer by F10
};

} // namespace shell
