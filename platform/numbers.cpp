// Number texts: numberToText, formatNumber, textToNumber, readField.
#include "platform/numbers.h"

#include "platform/fixed_format.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// Fixed notation for decimal exponents in this range, exponential form outside it.
constexpr int smallestFixedExponent = -10;
constexpr int largestFixedExponent = 14;
constexpr int significantDigits = 15;

// The value rounded to 15 significant digits: its digits without trailing zeros and the
// decimal exponent of the first one.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal(double magnitude) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, magnitude);
    const std::string_view text(buffer);
    const std::size_t e = text.find('e');
    Decimal decimal;
    decimal.digits.push_back(text[0]);
    decimal.digits.append(text.substr(2, e - 2));
    decimal.exponent = std::atoi(buffer + e + 1);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

std::string fixedForm(const Decimal& d) {
    if (d.exponent < 0) {
        std::string text(1, '.');
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        return text + d.digits;
    }
    const auto integerDigits = static_cast<std::size_t>(d.exponent + 1);
    std::string text = d.digits.substr(0, integerDigits);
    if (text.size() < integerDigits) text.append(integerDigits - text.size(), '0');
    if (d.digits.size() > integerDigits) text.append(".").append(d.digits, integerDigits);
    return text;
}

std::string exponentialForm(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
    const int magnitude = std::abs(d.exponent);
    text += d.exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
}

// The value with `decimals` places, correctly rounded to nearest ("1234.50"); finite values.
std::string printFixed(double magnitude, int decimals) {
    // At most 309 integer digits, the point and the places.
    std::string text(static_cast<std::size_t>(decimals) + 320, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                      std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

// Whether the exact value lies halfway between two texts with `decimals` places. Every double
// has a finite decimal expansion of at most 1074 places, so the long form is exact.
bool isHalfway(double magnitude, int decimals) {
    constexpr int exactPlaces = 1100;
    const std::string exact = printFixed(magnitude, decimals + exactPlaces);
    const std::size_t tail = exact.size() - exactPlaces;
    return exact[tail] == '5' && exact.find_first_not_of('0', tail + 1) == std::string::npos;
}

// Adds one unit in the last place of a text of digits and at most one point ("9.99" gives
// "10.00").
void roundUp(std::string& text) {
    for (auto i = text.size(); i-- > 0;) {
        if (text[i] == '.') continue;
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
    text.insert(text.begin(), '1');
}

// Like printFixed, but a value exactly halfway rounds away from zero (42.5 gives "43", as on
// paper), not to the even neighbour. The integer arithmetic of formatFixedHalfAway gives the
// digits exactly for the sizes a screen shows; beyond them, one text with guard places beyond the
// last decides the rounding: its guard digits are the exact tail correctly rounded, so they are
// below, or above, "5000..." only when the tail itself is. Only a tail that reads exactly "5000..."
// needs the exact expansion to tell a true halfway value from one a hair beside it.
std::string fixedPlaces(double magnitude, int decimals) {
    char fast[fixedTextCapacity];
    if (const char* end = formatFixedHalfAway(fast, magnitude, decimals))
        return std::string(fast, static_cast<std::size_t>(end - fast));
    constexpr std::size_t guardPlaces = 20;
    std::string text = printFixed(magnitude, decimals + static_cast<int>(guardPlaces));
    const std::string_view guard = std::string_view(text).substr(text.size() - guardPlaces);
    if (guard == "50000000000000000000") {
        if (isHalfway(magnitude, decimals)) magnitude = std::nextafter(magnitude, DBL_MAX);
        return printFixed(magnitude, decimals);
    }
    const bool up = guard[0] >= '5';
    text.resize(text.size() - guardPlaces - (decimals == 0 ? 1 : 0)); // and the point
    if (up) roundUp(text);
    return text;
}

std::string groupByThree(std::string_view digits) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

struct NumberPattern {
    int width = 0;
    int decimals = 0;
    bool point = false;
    bool plus = false;
    bool commas = false;
};

NumberPattern parsePattern(std::string_view pattern) {
    NumberPattern p;
    p.width = static_cast<int>(pattern.size());
    const std::size_t point = pattern.find('.');
    p.point = point != std::string_view::npos;
    const std::string_view before = pattern.substr(0, point);
    p.plus = before.find('+') != std::string_view::npos;
    p.commas = before.find(',') != std::string_view::npos;
    if (p.point) {
        for (char ch : pattern.substr(point + 1)) p.decimals += ch == '#' ? 1 : 0;
    }
    return p;
}

std::string signText(const NumberPattern& p, bool negative) {
    if (negative) return "-";
    return p.plus ? "+" : "";
}

// "%" and the full text: the field was too narrow for it.
std::string overflowForm(std::string_view text) {
    std::string out(1, '%');
    return out.append(text);
}

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Reads digits from text[pos]; returns them.
std::string_view digitsAt(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

// Reads an exponent ("E-12", "d+3") at text[pos]; nothing is taken without a digit. The value
// saturates far beyond the range of a double.
int exponentAt(std::string_view text, std::size_t& pos) {
    std::size_t p = pos;
    if (p >= text.size()) return 0;
    const char letter = text[p];
    if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') return 0;
    ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
    const std::string_view digits = digitsAt(text, p);
    if (digits.empty()) return 0;
    pos = p;
    int value = 0;
    for (char ch : digits) value = std::min(value * 10 + (ch - '0'), 100'000);
    return negative ? -value : value;
}

// The decimal exponent of the first significant digit plus one (0 for "0.5", 3 for "123").
long magnitudeOf(std::string_view integer, std::string_view fraction, int exponent) {
    const std::size_t firstInteger = integer.find_first_not_of('0');
    if (firstInteger != std::string_view::npos) {
        return static_cast<long>(integer.size() - firstInteger) + exponent;
    }
    const std::size_t firstFraction = fraction.find_first_not_of('0');
    if (firstFraction == std::string_view::npos) return 0;
    return -static_cast<long>(firstFraction) + exponent;
}

} // namespace

std::string numberToText(double value) {
    if (std::isnan(value)) return " NaN";
    const std::string sign = value < 0 ? "-" : " ";
    if (std::isinf(value)) return sign + "Inf";
    if (value == 0) return " 0";
    const Decimal decimal = toDecimal(std::fabs(value));
    const bool fixed =
        decimal.exponent >= smallestFixedExponent && decimal.exponent <= largestFixedExponent;
    return sign + (fixed ? fixedForm(decimal) : exponentialForm(decimal));
}

std::string formatNumber(std::string_view pattern, double value) {
    const NumberPattern p = parsePattern(pattern);
    if (std::isnan(value)) return "%NaN";
    if (std::isinf(value)) return overflowForm(signText(p, value < 0) + "Inf");
    const std::string digits = fixedPlaces(std::fabs(value), p.decimals);
    const std::size_t point = digits.find('.');
    const std::string integer = digits.substr(0, point);
    std::string body = signText(p, value < 0) + (p.commas ? groupByThree(integer) : integer);
    if (p.point) body += point == std::string::npos ? "." : digits.substr(point);
    if (static_cast<int>(body.size()) > p.width) return overflowForm(body);
    return std::string(static_cast<std::size_t>(p.width) - body.size(), ' ') + body;
}

double textToNumber(std::string_view text) {
    std::size_t pos = text.find_first_not_of(" \t");
    if (pos == std::string_view::npos) return 0;
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
    const std::string_view integer = digitsAt(text, pos);
    std::string_view fraction;
    if (pos < text.size() && text[pos] == '.') fraction = digitsAt(text, ++pos);
    if (integer.empty() && fraction.empty()) return 0;
    const int exponent = exponentAt(text, pos);

    std::string accepted = "0";
    accepted.append(integer);
    accepted += ".";
    accepted.append(fraction.empty() ? std::string_view("0") : fraction);
    accepted.append("e").append(std::to_string(exponent));
    double value = 0;
    const auto [end, error] =
        std::from_chars(accepted.data(), accepted.data() + accepted.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        value = magnitudeOf(integer, fraction, exponent) > 0 ? HUGE_VAL : 0.0;
    } else if (error != std::errc{}) {
        value = 0;
    }
    return negative ? -value : value;
}

std::string readField(std::string_view text) {
    return std::string(text.substr(0, text.find(',')));
}

} // namespace platform
