/*
 * Turns the thermometer into two lines of text settings and back again. A set is written either as
 * its table name or as a kind followed by three numbers, and reading tries those two forms in the
 * same order. Values read back pass through the same setters that guard other changes to a model,
 * and they are gathered in a local model first.
 */
#include "ohmtrak/remembered.h"

#include "ohmtrak/thermometer_settings.h"

namespace ohmtrak {

namespace {

constexpr std::string_view nominalKey = "r0";
constexpr std::string_view setKey = "coefficients";

// A set of the table by its name; a typed or fitted one as "certificate A,B,C" or "fit A,B,C".
std::string setText(const CoefficientSet& set) {
    // The lookup is by name alone, so a set that carries a table name is written without its
    // numbers.
    if (findCoefficientSet(set.name)) return std::string(set.name);
    const CvdCoefficients& k = set.values;
    return std::string(set.name) + " " + shell::exactText(k.a) + "," + shell::exactText(k.b) + "," +
           shell::exactText(k.c);
}

std::optional<CoefficientSet> setOfText(std::string_view text) {
    if (auto set = findCoefficientSet(text)) return set;
    // "fit 0.0039,-5.8e-7,0" splits at its first space into the kind "fit" and a list that must
    // hold exactly three numbers.
    const auto space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view kind = text.substr(0, space);
    const auto numbers = parseNumberList(text.substr(space + 1));
    if (!numbers || numbers->size() != 3) return std::nullopt;
    const CvdCoefficients values{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
    // The kind is compared with the names the builders themselves give, so the text written and
    // the text accepted stay in step.
    if (kind == certificateSet(values).name) return certificateSet(values);
    if (kind == fittedSet(values).name) return fittedSet(values);
    return std::nullopt;
}

} // namespace

platform::SettingsLines rememberedLines(const PrtModel& model) {
    return {{std::string(nominalKey), shell::exactText(model.nominalResistance)},
            {std::string(setKey), setText(model.coefficients)}};
}

std::optional<std::string> takeRemembered(shell::SettingsValues& values, PrtModel& model) {
    // A key that is absent leaves PrtModel's default here, not what the caller's model held.
    PrtModel taken;
    if (const auto text = values.take(nominalKey)) {
        const auto ohms = shell::exactFloat(*text);
        if (!ohms) return shell::refusedValue(nominalKey, *text, "a number of ohms");
        if (const auto refusal = setNominalResistance(taken, *ohms)) return refusalClause(*refusal);
    }
    if (const auto text = values.take(setKey)) {
        const auto set = setOfText(*text);
        if (!set) return shell::refusedValue(setKey, *text, "a known set");
        if (const auto refusal = setCoefficients(taken, *set)) return refusalClause(*refusal);
    }
    model = taken;
    return std::nullopt;
}

} // namespace ohmtrak
