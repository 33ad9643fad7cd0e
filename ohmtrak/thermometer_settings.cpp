/*
 * Guards changes to a thermometer and reads the numbers they are made from. The setters check
 * first and assign afterwards; a returned sentence means the model was left alone, and an empty
 * result means the change was made. The text readers are strict, so one bad item refuses a whole
 * list. They judge form only, and whether the coefficients give a usable curve is decided when a
 * set reaches a setter.
 */
#include "ohmtrak/thermometer_settings.h"

#include "ohmtrak/curve_check.h"
#include "shell/float_range.h"

#include <cctype>
#include <charconv>
#include <string>

namespace ohmtrak {

namespace {

std::optional<std::string_view> nominalRefusal(double ohms) {
    // This test must come first, since casting a double beyond the float range is undefined.
    if (!shell::fitsFloat(ohms)) return "A nominal resistance must be a number a float can hold.";
    // The cast value is what gets tested, because a positive double such as 1e-60 becomes zero as
    // a float. Written as a negation, the test would catch NaN as well.
    if (!(static_cast<float>(ohms) > 0)) return "A nominal resistance must be above zero.";
    if (ohms < lowestNominalResistance) return "A nominal resistance must be at least 1 milliohm.";
    if (ohms > highestNominalResistance) return "A nominal resistance must not exceed 1 megohm.";
    return std::nullopt;
}

// The curve is checked over the model's own temperature limits and without regard to R0, so the
// nominal resistance and the set can be changed in either order.
std::optional<std::string_view> setRefusal(const PrtModel& model, const CoefficientSet& set) {
    if (const auto fault =
            checkCurve(set.values, model.lowestTemperature, model.highestTemperature))
        return curveFaultText(*fault);
    return std::nullopt;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<double> plainNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts no leading plus, so one is removed; a second one, as in "++5", is
    // refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "100x" is refused and not read as 100.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<std::string_view> setNominalResistance(PrtModel& model, double ohms) {
    if (auto refusal = nominalRefusal(ohms)) return refusal;
    model.nominalResistance = static_cast<float>(ohms);
    return std::nullopt;
}

std::optional<std::string_view> setCoefficients(PrtModel& model, const CoefficientSet& set) {
    if (auto refusal = setRefusal(model, set)) return refusal;
    model.coefficients = set;
    return std::nullopt;
}

std::optional<std::string_view> setThermometer(PrtModel& model, double ohms,
                                               const CoefficientSet& set) {
    // Both checks run before either assignment, so a good R0 is not kept beside a refused set.
    if (auto refusal = nominalRefusal(ohms)) return refusal;
    if (auto refusal = setRefusal(model, set)) return refusal;
    model.nominalResistance = static_cast<float>(ohms);
    model.coefficients = set;
    return std::nullopt;
}

// "A nominal resistance must be above zero." becomes "a nominal resistance must be above zero",
// ready to stand inside a longer message.
std::string refusalClause(std::string_view sentence) {
    std::string text(sentence);
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::optional<CoefficientSet> parseCoefficientsOption(std::string_view text) {
    // Names are tried before numbers; a list must hold exactly three and becomes a certificate
    // set.
    if (auto set = findCoefficientSet(trimmed(text))) return set;
    const auto numbers = parseNumberList(text);
    if (!numbers || numbers->size() != 3) return std::nullopt;
    return certificateSet({(*numbers)[0], (*numbers)[1], (*numbers)[2]});
}

std::optional<std::vector<double>> parseNumberList(std::string_view text) {
    std::vector<double> numbers;
    for (;;) {
        const auto comma = text.find(',');
        // Without a comma the substring runs to the end of the text. Empty text, "1,,2" and "1,2,"
        // each yield an empty item and are refused, so a returned list holds at least one number.
        const auto number = plainNumber(text.substr(0, comma));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        if (comma == std::string_view::npos) return numbers;
        text.remove_prefix(comma + 1);
    }
}

} // namespace ohmtrak
