#include "platform/fixed_format.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace platform {

namespace {

__extension__ typedef unsigned __int128 u128; // the exact products of a mantissa and 10^9

constexpr std::array<std::uint64_t, maxFixedDecimals + 1> powersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// Every scaled value below this fits in 64 bits.
constexpr double largestScaled = 1e19;

char* slowFixed(char* out, double value, int decimals) {
    char buffer[fixedTextCapacity + 1];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::memcpy(out, buffer, static_cast<std::size_t>(n));
    return out + n;
}

enum class Halves { ToEven, AwayFromZero };

// value * 10^decimals rounded to the nearest whole number, an exact half as `halves` says; the
// magnitude of value is below largestScaled / 10^decimals.
std::uint64_t scaledMagnitude(double value, int decimals, Halves halves) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int exponent = (biased == 0 ? 1 : biased) - 1075; // value = mantissa * 2^exponent
    const u128 product =
        static_cast<u128>(mantissa) * powersOfTen[static_cast<std::size_t>(decimals)];
    if (exponent >= 0) return static_cast<std::uint64_t>(product << exponent);
    const int shift = -exponent;
    if (shift > 120) return 0; // below 2^-37 after scaling: rounds to 0
    const u128 whole = product >> shift;
    const u128 rest = product - (whole << shift);
    const u128 half = static_cast<u128>(1) << (shift - 1);
    const bool up =
        rest > half || (rest == half && (halves == Halves::AwayFromZero || (whole & 1) != 0));
    return static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
}

constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The digits of n, exactly `count` of them (leading zeros kept), written backwards from end.
void writeDigits(char* end, std::uint64_t n, int count) {
    while (count >= 2) {
        end -= 2;
        std::memcpy(end, &digitPairs[static_cast<std::size_t>(2 * (n % 100))], 2);
        n /= 100;
        count -= 2;
    }
    if (count == 1) *--end = static_cast<char>('0' + n % 10);
}

// Decimal digits of n (1 for 0): from its bit length, corrected by one comparison.
int digitCount(std::uint64_t n) {
    static constexpr std::array<std::uint64_t, 20> limits = [] {
        std::array<std::uint64_t, 20> l{};
        std::uint64_t p = 1;
        for (std::size_t i = 1; i < l.size(); ++i) l[i] = p *= 10;
        return l;
    }();
    // 1233 / 4096 is just above log10(2).
    const int guess = ((64 - std::countl_zero(n | 1)) * 1233) >> 12;
    return guess + (n >= limits[static_cast<std::size_t>(guess)] ? 1 : 0);
}

constexpr std::size_t padBlock = 32;

// Spaces before a text of `size` characters in a field of `width`. A short pad is written as
// one block of fixed size, which the room the caller gives holds, and the text then covers.
char* pad(char* out, std::size_t size, std::size_t width) {
    if (size >= width) return out;
    const std::size_t count = width - size;
    if (count <= padBlock)
        std::memset(out, ' ', padBlock);
    else
        std::memset(out, ' ', count);
    return out + count;
}

// The digits of a scaled magnitude with `Decimals` of them after the point, right-aligned in
// `width`; a constant divisor lets the compiler divide by multiplying.
template <int Decimals>
char* writeScaled(char* out, std::uint64_t scaled, bool negative, std::size_t width) {
    constexpr std::uint64_t unit = powersOfTen[Decimals];
    const std::uint64_t integer = scaled / unit;
    const int integerDigits = digitCount(integer);
    const auto size = static_cast<std::size_t>((negative ? 1 : 0) + integerDigits +
                                               (Decimals > 0 ? Decimals + 1 : 0));
    out = pad(out, size, width);
    if (negative) *out++ = '-';
    out += integerDigits;
    writeDigits(out, integer, integerDigits);
    if constexpr (Decimals == 0) {
        return out;
    } else {
        *out++ = '.';
        out += Decimals;
        writeDigits(out, scaled - integer * unit, Decimals);
        return out;
    }
}

template <int... Decimals>
char* writeScaled(char* out, std::uint64_t scaled, bool negative, std::size_t width, int decimals,
                  std::integer_sequence<int, Decimals...>) {
    char* end = out;
    (void)((decimals == Decimals &&
            (end = writeScaled<Decimals>(out, scaled, negative, width), true)) ||
           ...);
    return end;
}

char* slowFixedAligned(char* out, double value, int decimals, std::size_t width) {
    char text[fixedTextCapacity];
    const char* end = slowFixed(text, value, decimals);
    const auto size = static_cast<std::size_t>(end - text);
    out = pad(out, size, width);
    std::memcpy(out, text, size);
    return out + size;
}

// Whether the scaled value fits the integer arithmetic: also false for NaN and the infinities.
bool fast(double value, int decimals) {
    if (decimals < 0 || decimals > maxFixedDecimals) return false;
    const std::uint64_t unit = powersOfTen[static_cast<std::size_t>(decimals)];
    return std::fabs(value) * static_cast<double>(unit) < largestScaled;
}

char* fastFixed(char* out, double value, int decimals, std::size_t width, Halves halves) {
    return writeScaled(out, scaledMagnitude(value, decimals, halves), std::signbit(value), width,
                       decimals, std::make_integer_sequence<int, maxFixedDecimals + 1>{});
}

} // namespace

char* formatFixedAligned(char* out, double value, int decimals, std::size_t width) {
    if (!fast(value, decimals)) return slowFixedAligned(out, value, decimals, width);
    return fastFixed(out, value, decimals, width, Halves::ToEven);
}

char* formatFixedHalfAway(char* out, double value, int decimals) {
    if (!fast(value, decimals)) return nullptr;
    return fastFixed(out, value, decimals, 0, Halves::AwayFromZero);
}

char* formatFixed(char* out, double value, int decimals) {
    return formatFixedAligned(out, value, decimals, 0);
}

} // namespace platform
