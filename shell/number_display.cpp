#include "shell/number_display.h"
#include "platform/numbers.h"

#include <array>
#include <cmath>
#include <string_view>

namespace shell {

namespace {

constexpr int noPrefix = 5;
constexpr std::array<std::string_view, 11> siPrefixLetters = {"f", "p", "n", "\xE6", "m", "",
                                                              "k", "M", "G", "T",    "E"};
constexpr const char* mantissaPattern = "+###.###";
constexpr const char* temperaturePattern = "+####,.##";
constexpr const char* outOfRangeWarning = " Warning (out of range)! ";

int floorDivide(int a, int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// std::pow(10.0, k), the very same doubles, for the powers a screen's prefixes use: taken from
// a table made once with pow itself, since every number shown needs two of them.
double powerOfTen(int k) {
    constexpr int largest = 32;
    static const std::array<double, 2 * largest + 1> powers = [] {
        std::array<double, 2 * largest + 1> p{};
        for (int i = -largest; i <= largest; ++i)
            p[static_cast<std::size_t>(i + largest)] = std::pow(10.0, i);
        return p;
    }();
    if (k < -largest || k > largest) return std::pow(10.0, k);
    return powers[static_cast<std::size_t>(k + largest)];
}

// value / 10^power, in two halves so that neither power of ten underflows or overflows.
double scaleDown(double value, int power) {
    const int half = power / 2;
    return value / powerOfTen(half) / powerOfTen(power - half);
}

// The prefix letter, or for a value beyond the table the power of ten written out ("e18").
std::string prefixText(const Shell& shell, int prefixIndex) {
    if (prefixIndex >= 0 && prefixIndex < shell.profile.displayPrefixCount)
        return std::string(siPrefixLetters[prefixIndex]);
    std::string power = "e";
    power += std::to_string(3 * (prefixIndex - noPrefix));
    return power;
}

// Mantissa, separator, prefix and unit.
std::array<std::string, 4> engineeringPieces(const Shell& shell, double value) {
    const EngineeringValue e = toEngineering(value);
    return {platform::formatNumber(mantissaPattern, e.mantissa), shell.profile.unitSeparator,
            prefixText(shell, e.prefixIndex), shell.profile.quantityUnit};
}

// Number, separator and scale text.
std::array<std::string, 3> temperaturePieces(const Shell& shell, float t) {
    return {platform::formatNumber(temperaturePattern, t), shell.profile.temperatureSeparator,
            shell.scale().text};
}

template <std::size_t n> std::string joined(const std::array<std::string, n>& pieces) {
    std::string text;
    for (const std::string& piece : pieces) text += piece;
    return text;
}

// Screen piece by piece; the printer takes the whole field as one piece, so a retry after a
// printer failure repeats the field, never a part of it.
void echoField(Shell& shell, std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) shell.console.printText(piece);
    if (!shell.hardCopyOn()) return;
    std::string field;
    for (std::string_view piece : pieces) field += piece;
    shell.console.printer().text(field);
}

} // namespace

EngineeringValue toEngineering(double value) {
    EngineeringValue result;
    if (value == 0 || !std::isfinite(value)) {
        result.mantissa = static_cast<float>(value);
        return result;
    }
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    result.prefixIndex = noPrefix + floorDivide(exponent, 3);
    result.mantissa = static_cast<float>(scaleDown(value, 3 * (result.prefixIndex - noPrefix)));
    return result;
}

std::string engineeringText(const Shell& shell, double value) {
    return joined(engineeringPieces(shell, value));
}

std::string temperatureText(const Shell& shell, float t) {
    return joined(temperaturePieces(shell, t));
}

void printEngineeringField(Shell& shell, double value) {
    const auto p = engineeringPieces(shell, value);
    echoField(shell, {p[0], p[1], p[2], p[3]});
}

void printTemperatureField(Shell& shell, float t) {
    const auto p = temperaturePieces(shell, t);
    echoField(shell, {p[0], p[1], p[2]});
}

void printOutOfRangeWarning(Shell& shell) {
    shell.console.setColour(platform::blinking(platform::Colour::Black), platform::Colour::White);
    echoField(shell, {outOfRangeWarning});
    shell.console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
}

} // namespace shell
