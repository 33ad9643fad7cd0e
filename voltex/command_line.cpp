/*
 * Turns voltex's two start options into changes on a Voltex. The option table tells the program
 * which names exist, and applyCommandLine hands each given value to the matching helper. A helper
 * returns nothing on success and a message on refusal, and the first message ends the work.
 */
#include "voltex/command_line.h"

#include "shell/number_entry.h"

#include <array>

namespace voltex {

namespace {

constexpr std::string_view standardOption = "--standard";
constexpr std::string_view junctionOption = "--reference-junction";

constexpr std::array<platform::ProgramOption, 2> options = {{
    {standardOption, "its90|ipts68", "the reference functions (ipts68 at start)"},
    {junctionOption, "T", "the reference junction's temperature in C (0 at start)"},
}};

// The match is exact, so "ITS90" in capitals is refused and the standard stays as it was.
std::optional<std::string> applyStandard(Voltex& voltex, const std::string& value) {
    if (value == "its90")
        voltex.setStandard(Standard::Its90);
    else if (value == "ipts68")
        voltex.setStandard(Standard::Ipts68);
    else
        return "--standard takes its90 or ipts68, not '" + value + "'";
    return std::nullopt;
}

std::optional<std::string> applyJunction(Voltex& voltex, const std::string& value) {
    // The entry's own reading of a number, prefix letters included ("1.2k").
    if (voltex.setReferenceJunction(shell::parseRequiredNumber(value, false))) return std::nullopt;
    // Read after the refusal, so the limits quoted are those of the type under the standard
    // already applied.
    const ThermocoupleType& type = voltex.current();
    return "--reference-junction '" + value + "' is no temperature of type " + type.letter +
           "'s range, " + platform::numberToText(type.lowLimit) + " to" +
           platform::numberToText(type.highLimit) + " C";
}

} // namespace

std::span<const platform::ProgramOption> commandLineOptions() {
    return options;
}

std::optional<std::string> applyCommandLine(Voltex& voltex,
                                            const std::vector<platform::GivenOption>& given) {
    // One pass over the given options for each name; an option given twice is applied twice, and
    // the later value stands.
    for (std::string_view name : {standardOption, junctionOption})
        for (const platform::GivenOption& option : given) {
            if (option.name != name) continue;
            const auto refusal = name == standardOption ? applyStandard(voltex, option.value)
                                                        : applyJunction(voltex, option.value);
            // Settings applied before a refusal stay on voltex; nothing is rolled back.
            if (refusal) return refusal;
        }
    return std::nullopt;
}

} // namespace voltex
