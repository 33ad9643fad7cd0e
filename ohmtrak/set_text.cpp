/*
 * Prints a coefficient in exponent form, shortens that text, and joins three such numbers into the
 * A, B, C text that also ends the line naming a set.
 */
#include "ohmtrak/set_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ohmtrak {

std::string coefficientNumberText(double value) {
    // Infinities and NaN would print without an exponent to split off, so they are answered here;
    // negative zero loses its sign.
    if (value == 0 || !std::isfinite(value)) return value == 0 ? "0" : "?";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", value);
    std::string text = buffer;
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    // 0.0039083 prints as "3.908300e-03": the mantissa shrinks to "3.9083", the exponent reads as
    // -3, and the result is "3.9083e-3".
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
    const int exponent = std::atoi(text.c_str() + e + 1);
    return exponent == 0 ? mantissa : mantissa + "e" + std::to_string(exponent);
}

std::string abcText(const CvdCoefficients& values) {
    return "A=" + coefficientNumberText(values.a) + " B=" + coefficientNumberText(values.b) +
           " C=" + coefficientNumberText(values.c);
}

std::string coefficientsLine(const CoefficientSet& set) {
    return "Coefficients " + std::string(set.name) + ": " + abcText(set.values);
}

} // namespace ohmtrak
