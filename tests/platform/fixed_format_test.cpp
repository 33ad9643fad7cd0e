/*
 * Checks two ways of writing a double with a fixed number of decimals. Both round the exact binary
 * value and differ only on ties: formatFixed goes to the even digit and is compared with snprintf,
 * while formatFixedHalfAway goes away from zero and is compared with a reference built here from
 * the full decimal expansion. Each is tried on a table of chosen values and then on a long seeded
 * random run. Small helpers turn the buffer results into strings so that the tests compare text.
 */
#include "platform/fixed_format.h"

#include "tests/support/seeded_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace platform {
namespace {

// The result of formatFixed bounds the string, so nothing here relies on a terminating NUL.
std::string fixed(double value, int decimals) {
    char text[fixedTextCapacity];
    return {text, formatFixed(text, value, decimals)};
}

std::string printed(double value, int decimals) {
    // snprintf also writes a NUL, hence the extra byte. Its return value is the full length even
    // when the text is cut, so the buffer must hold the longest case: the largest double with nine
    // decimals takes 309 + 1 + 9 = 319 characters.
    char text[fixedTextCapacity + 1];
    const int n = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return {text, static_cast<std::size_t>(n)};
}

struct Case {
    double value;
    int decimals;
    const char* text;
};

// Exact halves go to the even digit; values that only look like halves are rounded from their
// binary value (1.005 is 1.00499999999999989...).
TEST(FixedFormat, RoundsTheExactBinaryValue) {
    const Case cases[] = {
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-2.5, 0, "-2"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {1.005, 2, "1.00"},
        {10.1515, 4, "10.1515"},
        {0.0, 3, "0.000"},
        {-0.0, 3, "-0.000"},
        {-0.0001, 3, "-0.000"},
        {999.9994999, 3, "999.999"},
        {999.9995, 3, "1000.000"},
        {1e-300, 9, "0.000000000"},
        {4.9e-324, 0, "0"},
        {123456789012.5, 0, "123456789012"},
        {1e18, 1, "1000000000000000000.0"},
        {-54.875, 4, "-54.8750"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
        // The same rows go through snprintf, which confirms the expected texts themselves.
        EXPECT_EQ(fixed(c.value, c.decimals), printed(c.value, c.decimals)) << c.value;
    }
}

TEST(FixedFormat, LargeAndNonFiniteValuesAsSnprintfWritesThem) {
    const double inf = std::numeric_limits<double>::infinity();
    // Comparing texts lets NaN be tested too, although NaN is unequal to itself.
    for (double v :
         {1e19, -3e25, 1.7976931348623157e308, inf, -inf, std::numeric_limits<double>::quiet_NaN()})
        for (int decimals : {0, 3, 9}) EXPECT_EQ(fixed(v, decimals), printed(v, decimals)) << v;
}

// Values of every magnitude a conversion writes, and halves of every kind, against snprintf.
TEST(FixedFormat, AgreesWithSnprintfOnManyValues) {
    std::mt19937_64 random(platform::support::testSeed());
    // Drawing the exponent evenly gives small magnitudes as many trials as large ones; drawing the
    // value evenly would leave nearly all of them near the top.
    std::uniform_real_distribution<double> exponent(-12, 19);
    std::uniform_int_distribution<int> decimals(0, maxFixedDecimals);
    std::uniform_int_distribution<long long> whole(-2000000, 2000000);
    for (int i = 0; i < 400000; ++i) {
        const int d = decimals(random);
        const double magnitude = std::pow(10.0, exponent(random));
        const double any = (i % 2 == 0 ? 1 : -1) * magnitude;
        ASSERT_EQ(fixed(any, d), printed(any, d)) << any << " to " << d;
        // A decimal half at the last place (k + 0.5) / 10^d, as near as a double comes.
        const double half = (static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, d);
        ASSERT_EQ(fixed(half, d), printed(half, d)) << half << " to " << d;
        // Binary fractions with few bits: exact ties at many places.
        const double tie = static_cast<double>(whole(random)) / 1024.0;
        ASSERT_EQ(fixed(tie, d), printed(tie, d)) << tie << " to " << d;
    }
}

// The reference for the half-away digits: the exact decimal expansion (every double has at most
// 1074 places), cut after `decimals` places and rounded up when the cut-off tail is half a unit
// or more.
std::string halfAwayReference(double value, int decimals) {
    // Room for the largest double with nine decimals: 309 digits, the point and 1109 places make
    // 1419 characters.
    std::string exact(1500, '\0');
    exact.resize(static_cast<std::size_t>(
        std::snprintf(exact.data(), exact.size(), "%.*f", decimals + 1100, std::fabs(value))));
    // With no decimals the point is cut off as well: 2.5 expands to "2.5000...", the cut leaves
    // "2", and the dropped '5' rounds it up to "3".
    const std::size_t cut = exact.size() - 1100 - (decimals == 0 ? 1 : 0);
    // The expansion is exact, so the first dropped digit alone tells whether the tail reaches half
    // a unit.
    const bool up = exact[exact.size() - 1100] >= '5';
    std::string text = exact.substr(0, cut);
    if (up) {
        std::size_t i = text.size();
        // The carry runs leftwards over nines and skips the point. For 99.5 the text "99" turns
        // into "00" and gains a leading '1', giving "100".
        while (i-- > 0) {
            if (text[i] == '.') continue;
            if (text[i] != '9') {
                ++text[i];
                break;
            }
            text[i] = '0';
            if (i == 0) text.insert(text.begin(), '1');
        }
    }
    // signbit also sees the sign of -0.0, which a comparison with zero would miss.
    return (std::signbit(value) ? "-" : "") + text;
}

std::string halfAway(double value, int decimals) {
    char text[fixedTextCapacity];
    // A null result means that the value was refused; otherwise it points just past the last
    // character.
    const char* end = formatFixedHalfAway(text, value, decimals);
    return end == nullptr ? "(none)" : std::string(text, static_cast<std::size_t>(end - text));
}

TEST(FixedFormat, HalvesAwayFromZero) {
    const Case cases[] = {
        {2.5, 0, "3"},
        {3.5, 0, "4"},
        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},
        {0.375, 2, "0.38"},
        {1.005, 2, "1.00"},
        {42.5, 0, "43"},
        {99.5, 0, "100"},
        {0.0, 3, "0.000"},
        {-0.0, 1, "-0.0"},
        {1e17, 1, "100000000000000000.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(halfAway(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
        // This also tests the reference against hand-written texts before the random run relies on
        // it.
        EXPECT_EQ(halfAway(c.value, c.decimals), halfAwayReference(c.value, c.decimals));
    }
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {1e19, -3e25, inf, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(halfAway(v, 3), "(none)") << v;
    EXPECT_EQ(halfAway(1, maxFixedDecimals + 1), "(none)");
}

TEST(FixedFormat, HalvesAwayFromZeroAgreeWithTheExactExpansion) {
    std::mt19937_64 random(support::testSeed());
    std::uniform_real_distribution<double> exponent(-12, 9); // below 10^19 at 9 decimals
    std::uniform_int_distribution<int> decimals(0, maxFixedDecimals);
    std::uniform_int_distribution<long long> whole(-2000000, 2000000);
    for (int i = 0; i < 100000; ++i) {
        const int d = decimals(random);
        const double any = (i % 2 == 0 ? 1 : -1) * std::pow(10.0, exponent(random));
        ASSERT_EQ(halfAway(any, d), halfAwayReference(any, d)) << any << " to " << d;
        const double tie = static_cast<double>(whole(random)) / 1024.0;
        ASSERT_EQ(halfAway(tie, d), halfAwayReference(tie, d)) << tie << " to " << d;
        // The division rounds, so most of these lie slightly to one side of a tie and must follow
        // the side they are on, as 1.005 does.
        const double half = (static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, d);
        ASSERT_EQ(halfAway(half, d), halfAwayReference(half, d)) << half << " to " << d;
    }
}

} // namespace
} // namespace platform
