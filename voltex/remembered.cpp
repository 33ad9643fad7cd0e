/*
 * Turns the calculator's state into three key and value lines and back. Reading goes standard,
 * type, junction, since a type is looked up under the standard and a junction is checked against
 * both.
 */
#include "voltex/remembered.h"

namespace voltex {

namespace {

constexpr std::string_view typeKey = "type";
constexpr std::string_view standardKey = "standard";
constexpr std::string_view junctionKey = "cold-junction-celsius";

} // namespace

platform::SettingsLines rememberedLines(const Voltex& voltex) {
    return {{std::string(typeKey), voltex.current().letter},
            {std::string(standardKey), std::string(standardName(voltex.standard))},
            {std::string(junctionKey), shell::exactText(voltex.referenceJunction)}};
}

std::optional<std::string> takeRemembered(shell::SettingsValues& values, Voltex& voltex) {
    // A key that is not given leaves the built-in value, not the one voltex holds now.
    Voltex taken;
    if (const auto name = values.take(standardKey)) {
        const auto standard = standardNamed(*name);
        if (!standard) return shell::refusedValue(standardKey, *name, "ipts68 or its90");
        taken.setStandard(*standard);
    }
    if (const auto letter = values.take(typeKey)) {
        const auto index = typeIndexOf(taken, *letter);
        if (!index) return shell::refusedValue(typeKey, *letter, "S, R, J, K, T, E, B or N");
        taken.setType(*index);
    }
    if (const auto text = values.take(junctionKey)) {
        const auto celsius = shell::exactFloat(*text);
        // Text that is no number and a number out of range end in the same message.
        if (!celsius || !taken.setReferenceJunction(*celsius)) {
            return std::string(junctionKey) + " " + shell::quotedText(*text) + " is outside type " +
                   taken.current().letter + "'s range";
        }
    }
    // Reached only when no given key was refused; the returns above leave voltex as it was.
    voltex = taken;
    return std::nullopt;
}

} // namespace voltex
