// textToNumber against a reference reader built on strtod, then the number texts of the result:
// numberToText reads back as the same value to 15 digits, and formatNumber fills its pattern
// with the value rounded to the pattern's places.
#include "fuzz_check.h"
#include "platform/numbers.h"

#include <cfloat>
#include <cmath>
#include <string>

namespace {

bool digit(char c) {
    return c >= '0' && c <= '9';
}

// The number at the front of text by the entry rules: blanks, sign, digits, point, digits, an
// exponent (E or D, optional sign, at least one digit). Huge values read as infinity.
double referenceNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string form;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) form += text[i++];
    std::size_t digits = 0;
    while (i < text.size() && digit(text[i])) form += text[i++], ++digits;
    if (i < text.size() && text[i] == '.') {
        form += text[i++];
        while (i < text.size() && digit(text[i])) form += text[i++], ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        const std::size_t first = j;
        while (j < text.size() && digit(text[j])) exponent += text[j++];
        if (j > first) form += exponent;
    }
    return std::strtod(form.c_str(), nullptr);
}

// Values below the normal range may come out as zero.
bool sameNumber(double got, double want) {
    if (got == want) return !(std::signbit(got) != std::signbit(want) && got != 0);
    return std::fabs(want) < DBL_MIN && got == 0;
}

void checkNumberToText(double value) {
    const std::string text = platform::numberToText(value);
    fuzz::require(text[0] == '-' || text[0] == ' ', "numberToText starts with '-' or a space");
    if (std::isinf(value)) return;
    const double back = platform::textToNumber(text);
    // The largest doubles round up to 15 digits past the range, which reads back as infinity.
    if (std::isinf(back) && std::fabs(value) > 1.797693134862315e308) return;
    const double tolerance = std::fabs(value) * 1e-14;
    fuzz::require(std::fabs(back - value) <= tolerance || std::fabs(value) < DBL_MIN,
                  "numberToText reads back as the value to 15 digits");
}

std::string withoutCommas(std::string text) {
    std::erase(text, ',');
    return text;
}

// widest: the largest magnitude the pattern shows ("+999.999" shows up to 999.999).
void checkFormat(std::string_view pattern, int places, double widest, double value) {
    const std::string text = platform::formatNumber(pattern, value);
    const double step = std::pow(10.0, -places);
    if (std::isinf(value)) {
        fuzz::require(text.starts_with('%'), "infinity never fits a pattern");
        return;
    }
    fuzz::require(text.size() >= pattern.size(), "formatNumber fills at least its pattern");
    if (text[0] == '%') {
        fuzz::require(std::fabs(value) >= widest, "only a wide value overflows the pattern");
        return;
    }
    fuzz::require(std::fabs(value) < widest + step, "a wide value overflows the pattern");
    fuzz::require(text.size() == pattern.size(), "a value that fits is exactly pattern-wide");
    const double shown = platform::textToNumber(withoutCommas(text));
    fuzz::require(std::fabs(shown - value) <= step / 2 * (1 + 1e-9) + std::fabs(value) * 1e-15,
                  "formatNumber shows the value rounded to its places");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const double value = platform::textToNumber(text);
    fuzz::require(!std::isnan(value), "textToNumber never gives NaN");
    fuzz::require(sameNumber(value, referenceNumber(text)), "textToNumber follows the entry rules");
    checkNumberToText(value);
    checkFormat("+###.###", 3, 999.999, value);
    checkFormat("+####,.##", 2, 9999.99, value);
    return 0;
}
