#pragma once
// Temperature scales: the letter keys, the text printed after a temperature, and the two
// conversions between Celsius and the scale.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// Conversions run in double precision in the order written; results are stored as float.
struct ScaleConversion {
    float (*fromCelsius)(float t);
    float (*toCelsius)(float x);
};

ScaleConversion celsiusConversion();    // t
ScaleConversion fahrenheitConversion(); // 9 * t / 5 + 32, back 5 * (x - 32) / 9
ScaleConversion kelvinConversion();     // t + 273.15, back x - 273.15
ScaleConversion rankineConversion();    // 9 * t / 5 + 491.67, back 5 * (x - 491.67) / 9
ScaleConversion reaumurConversion();    // t * 4 / 5, back x * 5 / 4

struct TemperatureScale {
    char key = 'C';   // upper-case letter; the lower-case one selects it too
    std::string text; // printed after every temperature, in the status panel and headings
    ScaleConversion conversion = celsiusConversion();
};

using TemperatureScales = std::array<TemperatureScale, 4>; // scale indexes 1..4

// Celsius, Fahrenheit, Kelvin and a fourth scale keyed "R", with the given texts.
TemperatureScales standardScales(const std::array<std::string, 4>& texts,
                                 ScaleConversion fourthScale);

// The index (0..3) of the scale whose key is the one letter given, in either case.
std::optional<int> scaleIndexOf(const TemperatureScales& scales, std::string_view letter);

} // namespace shell
