#include "shell/command_number.h"

#include "shell/number_entry.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace shell {

namespace {

constexpr std::string_view microSign = "\xC2\xB5"; // U+00B5 in UTF-8
constexpr std::string_view greekMu = "\xCE\xBC";   // U+03BC in UTF-8

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Without leading and trailing blanks. A loop, not find_first_not_of, which calls memchr once
// a character: this runs for every line of a stream.
std::string_view withoutBlanks(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

// Where the exponent that starts at i ends (i itself when there is none).
std::size_t exponentEnd(std::string_view text, std::size_t i) {
    if (i >= text.size()) return i;
    const char letter = text[i];
    if (letter != 'e' && letter != 'E' && letter != 'd' && letter != 'D') return i;
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t digitsEnd = skipDigits(text, j);
    return digitsEnd == j ? i : digitsEnd;
}

// The factor of what follows the number: nothing (1), one prefix letter, or 0 for anything else.
double prefixFactor(std::string_view rest, bool exaSuffix) {
    if (rest.empty()) return 1;
    if (rest == microSign || rest == greekMu) return suffixFactor('\xE6', exaSuffix);
    if (rest.size() != 1) return 0;
    return suffixFactor(rest[0], exaSuffix);
}

// Powers of ten a double holds exactly.
constexpr std::array<double, 23> exactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t exactIntegerLimit = std::uint64_t{1} << 53;

// Digits with an optional point and no exponent (text[begin, end) with the point, if any, at
// point): when the digits make a whole number a double holds exactly and there are few
// decimals, the value is that number divided by an exact power of ten. One correctly rounded
// division of two exact values is the nearest double to the decimal, the same as from_chars
// gives, at a fraction of its cost; other numbers get no value here.
std::optional<double> shortDecimal(std::string_view text, std::size_t begin, std::size_t point,
                                   std::size_t end) {
    const std::size_t digits = end - begin - (point < end ? 1 : 0);
    const std::size_t decimals = point < end ? end - point - 1 : 0;
    if (digits > 19 || decimals >= exactPowersOfTen.size()) return std::nullopt;
    std::uint64_t whole = 0;
    for (std::size_t i = begin; i < end; ++i)
        if (i != point) whole = whole * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (whole > exactIntegerLimit) return std::nullopt;
    return static_cast<double>(whole) / exactPowersOfTen[decimals];
}

// The double of sign, mantissa and exponent; an exponent letter at `letter` that is "d" is read
// as "e".
CommandNumber readDouble(std::string_view number, std::size_t letter) {
    std::string copy;
    const char* first = number.data();
    if (letter < number.size() && (number[letter] == 'd' || number[letter] == 'D')) {
        copy.assign(number);
        copy[letter] = 'e';
        first = copy.data();
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, first + number.size(), value);
    if (error == std::errc::result_out_of_range) return {0, NumberFault::OutOfRange};
    if (error != std::errc{} || end != first + number.size()) return {0, NumberFault::NotANumber};
    return {value, NumberFault::None};
}

} // namespace

CommandNumber parseCommandNumber(std::string_view text, bool exaSuffix) {
    text = withoutBlanks(text);
    if (text.empty()) return {0, NumberFault::Empty};
    if (text.find(',') != std::string_view::npos) return {0, NumberFault::Comma};
    std::size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
    const std::size_t integerEnd = skipDigits(text, i);
    std::size_t mantissaEnd = integerEnd;
    if (mantissaEnd < text.size() && text[mantissaEnd] == '.')
        mantissaEnd = skipDigits(text, mantissaEnd + 1);
    if (mantissaEnd - i - (mantissaEnd > integerEnd ? 1 : 0) == 0)
        return {0, NumberFault::NotANumber}; // no digit at all
    const std::size_t numberEnd = exponentEnd(text, mantissaEnd);
    if (exaSuffix && numberEnd > mantissaEnd &&
        (text[mantissaEnd] == 'e' || text[mantissaEnd] == 'E'))
        return {0, NumberFault::ExaExponent};
    const double factor = prefixFactor(text.substr(numberEnd), exaSuffix);
    if (factor == 0) return {0, NumberFault::NotANumber};
    if (numberEnd == mantissaEnd) {
        if (const std::optional<double> value = shortDecimal(text, i, integerEnd, mantissaEnd))
            return {(text[0] == '-' ? -*value : *value) * factor, NumberFault::None};
    }
    // from_chars takes no "+".
    const std::size_t from = text[0] == '+' ? 1 : 0;
    CommandNumber number = readDouble(text.substr(from, numberEnd - from), mantissaEnd - from);
    number.value *= factor;
    return number;
}

std::string_view numberFaultText(NumberFault fault) {
    switch (fault) {
    case NumberFault::None:
        return "";
    case NumberFault::Empty:
        return "no number given";
    case NumberFault::Comma:
        return "a comma is not a decimal point (write 1.5, not 1,5)";
    case NumberFault::NotANumber:
        return "not a number (digits, a point, an exponent and one prefix letter)";
    case NumberFault::ExaExponent:
        return "E is the prefix exa here: write an exponent with d (1d3)";
    case NumberFault::OutOfRange:
        return "too large or too small for a number";
    }
    return "";
}

} // namespace shell
