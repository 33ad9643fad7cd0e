/*
 * Builds the table of four scales from pairs of conversion functions, and finds a scale by its
 * letter. Apart from Celsius, which passes through unchanged, each function computes in double and
 * narrows to float once, at the end.
 */
#include "shell/temperature_scale.h"

#include "shell/float_range.h"

#include <cctype>

namespace shell {

namespace {

constexpr double kelvinOffset = 273.15;
constexpr double rankineOffset = 491.67;

float celsiusFrom(float t) {
    return t;
}
float fahrenheitFrom(float t) {
    // The 9.0 makes the whole expression double: 100 gives 900 / 5 + 32 = 212.
    return toFloat(9.0 * t / 5 + 32);
}
float fahrenheitTo(float x) {
    return toFloat((x - 32.0) * 5 / 9);
}
float kelvinFrom(float t) {
    return toFloat(t + kelvinOffset);
}
float kelvinTo(float x) {
    return toFloat(x - kelvinOffset);
}
float rankineFrom(float t) {
    return toFloat(9.0 * t / 5 + rankineOffset);
}
float rankineTo(float x) {
    return toFloat((x - rankineOffset) * 5 / 9);
}
float reaumurFrom(float t) {
    return toFloat(t * 4.0 / 5);
}
float reaumurTo(float x) {
    return toFloat(x * 5.0 / 4);
}

} // namespace

ScaleConversion celsiusConversion() {
    // One identity function serves both ways.
    return {celsiusFrom, celsiusFrom};
}
ScaleConversion fahrenheitConversion() {
    return {fahrenheitFrom, fahrenheitTo};
}
ScaleConversion kelvinConversion() {
    return {kelvinFrom, kelvinTo};
}
ScaleConversion rankineConversion() {
    return {rankineFrom, rankineTo};
}
ScaleConversion reaumurConversion() {
    return {reaumurFrom, reaumurTo};
}

TemperatureScales standardScales(const std::array<std::string, 4>& texts,
                                 ScaleConversion fourthScale) {
    // The order fixes the meaning of a stored scale index: 0 is C and 3 is R. The fourth key stays
    // 'R' whichever conversion is passed.
    return {{{'C', texts[0], celsiusConversion()},
             {'F', texts[1], fahrenheitConversion()},
             {'K', texts[2], kelvinConversion()},
             {'R', texts[3], fourthScale}}};
}

std::optional<int> scaleIndexOf(const TemperatureScales& scales, std::string_view letter) {
    if (letter.size() != 1) return std::nullopt;
    // toupper is undefined for a negative char, hence the unsigned cast. "k" becomes 'K' and gives
    // index 2.
    const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
    for (std::size_t i = 0; i < scales.size(); ++i)
        if (scales[i].key == key) return static_cast<int>(i);
    return std::nullopt;
}

} // namespace shell
