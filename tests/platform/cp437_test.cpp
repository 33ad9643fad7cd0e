/*
 * Checks the translation between code page 437 bytes and Unicode in both directions, first for
 * single characters and then for whole UTF-8 strings. The single-character tests show that no two
 * codes from 1 to 255 share a glyph, which the string round trip depends on. Text that has no code
 * or is malformed must come out as question marks, checked with chosen byte sequences and then
 * with random ones.
 */
#include "platform/cp437.h"

#include "tests/support/seeded_random.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace {

struct GlyphCase {
    unsigned char code;
    char32_t glyph;
};

TEST(Cp437, GlyphsOfKnownCodes) {
    const GlyphCase cases[] = {
        {0x01, U'\u263A'}, {0x1A, U'\u2192'}, {0x1B, U'\u2190'}, {0x41, U'A'},
        {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0xB3, U'\u2502'}, {0xC4, U'\u2500'},
        {0xC9, U'\u2554'}, {0xDA, U'\u250C'}, {0xDB, U'\u2588'}, {0xE1, U'\u00DF'},
        {0xE6, U'\u00B5'}, {0xEA, U'\u03A9'}, {0xF8, U'\u00B0'}, {0xFF, U'\u00A0'},
    };
    for (const GlyphCase& c : cases) {
        EXPECT_EQ(cp437ToUnicode(c.code), c.glyph) << "code " << int(c.code);
    }
}

TEST(Cp437, EveryCodeHasItsOwnGlyphAndMapsBack) {
    for (int code = 1; code < 256; ++code) {
        const char32_t glyph = cp437ToUnicode(static_cast<unsigned char>(code));
        EXPECT_GE(glyph, U' ') << code;
        // The way back is asserted only outside the control range, where a code can also stand for
        // a key: '\r' must give 13.
        if (code >= 0x20 && code != 0x7F) {
            EXPECT_EQ(unicodeToCp437(glyph), code) << code;
        }
        // Each pair is compared once, against the lower codes; the first duplicate ends the test,
        // so one clash is not reported many times.
        for (int other = 1; other < code; ++other) {
            ASSERT_NE(cp437ToUnicode(static_cast<unsigned char>(other)), glyph)
                << other << " and " << code;
        }
    }
}

TEST(Cp437, AliasesAndControlCodes) {
    // Greek mu and the micro sign both give 0xE6, but 0xE6 gives back only the micro sign, so an
    // alias does not survive a round trip.
    EXPECT_EQ(unicodeToCp437(U'\u03BC'), 0xE6);
    EXPECT_EQ(unicodeToCp437(U'\u2126'), 0xEA);
    EXPECT_EQ(unicodeToCp437(U'\u2192'), 26);
    EXPECT_EQ(unicodeToCp437(U'\r'), 13); // key codes pass through
    EXPECT_EQ(unicodeToCp437(U'\x1B'), 27);
    EXPECT_EQ(unicodeToCp437(U'\u20AC'), std::nullopt);
    EXPECT_EQ(unicodeToCp437(U'\U0001F600'), std::nullopt);
}

TEST(Cp437, Utf8RoundTripOfAllPrintableCodes) {
    std::string all;
    for (int code = 1; code < 256; ++code) {
        if (code != 0x7F && code >= 0x20) all.push_back(static_cast<char>(code));
    }
    EXPECT_EQ(utf8ToCp437(cp437ToUtf8(all)), all);
    EXPECT_TRUE(isValidUtf8(cp437ToUtf8(all)));
}

TEST(Cp437, Utf8TextsToCodes) {
    struct Case {
        std::string utf8;
        std::string cp437;
    };
    // A valid character without a code becomes one '?', however many bytes it has, while a
    // malformed sequence gives one '?' for each byte. Literals are split after some hex escapes
    // because the escape would otherwise take in a following 'C' or 'b' as another digit.
    const Case cases[] = {
        {"25 \u00B0C", "25 \xF8"
                       "C"},
        {"\u00B5V \u03BCV", "\xE6V \xE6V"},
        {"100 \u03A9 \u2126", "100 \xEA \xEA"},
        {"\u250C\u2500\u2510", "\xDA\xC4\xBF"},
        {"\u20AC1", "?1"}, // no such glyph
        {"a\xFF"
         "b",
         "a?b"},                      // invalid byte
        {"\xC3", "?"},                // cut short
        {"\xC0\xAF", "??"},           // overlong '/'
        {"\xE0\x80\xAF", "???"},      // overlong in three bytes
        {"\xF0\x80\x80\xAF", "????"}, // overlong in four bytes
        {"\xED\xA0\x80", "???"},      // surrogate
        {"\xF4\x90\x80\x80", "????"}, // past U+10FFFF
        {"\xE2\x82", "??"},           // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToCp437(c.utf8), c.cp437) << c.utf8;
}

TEST(Cp437, ValidityOfUtf8) {
    EXPECT_TRUE(isValidUtf8(""));
    EXPECT_TRUE(isValidUtf8("plain \u00B0 \U0001F600"));
    EXPECT_FALSE(isValidUtf8("\xB0"));
    EXPECT_FALSE(isValidUtf8("ab\xE2\x94"));
    // C1 81 would decode to 0x41, an 'A' that fits in one byte, so it is overlong.
    EXPECT_FALSE(isValidUtf8("\xC1\x81"));
}

TEST(Cp437, RandomBytesNeverBreakTheDecoder) {
    const unsigned seed = support::testSeed();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 3000; ++i) {
        std::string input(static_cast<std::size_t>(length(random)), '\0');
        for (char& ch : input) ch = static_cast<char>(byte(random));
        const std::string out = utf8ToCp437(input);
        // A character takes at least one byte and gives one code, so the output cannot grow.
        EXPECT_LE(out.size(), input.size());
        // The reverse is not asserted: valid input may contain '?' itself or a character without a
        // code.
        if (!isValidUtf8(input)) {
            EXPECT_NE(out.find('?'), std::string::npos);
        }
    }
}

} // namespace
} // namespace platform
