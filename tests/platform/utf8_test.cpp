/*
 * Checks UTF-8 decoding one step at a time from the front of a string, then encoding by decoding
 * the result again. A step yields a character and its length, or reports bytes that are invalid or
 * merely cut short.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    Utf8Step expected;
};

class Utf8Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decoding, StepAtTheFront) {
    const DecodeCase& c = GetParam();
    const Utf8Step step = decodeUtf8(c.bytes);
    EXPECT_EQ(step.used, c.expected.used);
    EXPECT_EQ(step.invalid, c.expected.invalid);
    EXPECT_EQ(step.incomplete, c.expected.incomplete);
    // A failed step has no meaningful character, so it is compared only after a good one.
    if (!step.invalid && !step.incomplete) {
        EXPECT_EQ(step.character, c.expected.character);
    }
}

// Cut-off input uses 0 bytes, while invalid input uses 1, so a caller can step past it. Overlong
// forms are refused although their bits give a value: C1 BF would be 0x7F, which fits in one byte.
// F4 90 80 80 would be 0x110000, just past the highest character.
const DecodeCase decodeCases[] = {
    {"Ascii", "Ab", {1, U'A', false, false}},
    {"TwoBytesThenMore", "\xC2\xB0x", {2, U'\u00B0', false, false}},
    {"LowestTwoByte", "\xC2\x80", {2, 0x80, false, false}},
    {"ThreeBytes", "\xE2\x94\x80", {3, U'\u2500', false, false}},
    {"LastBeforeSurrogates", "\xED\x9F\xBF", {3, 0xD7FF, false, false}},
    {"FourBytes", "\xF0\x9F\x98\x80", {4, 0x1F600, false, false}},
    {"HighestCharacter", "\xF4\x8F\xBF\xBF", {4, 0x10FFFF, false, false}},
    {"CutAfterLead", "\xE2", {0, 0, false, true}},
    {"CutInsideFourBytes", "\xF0\x9F\x98", {0, 0, false, true}},
    {"LoneContinuation", "\x80x", {1, 0, true, false}},
    {"OverlongTwoByte", "\xC1\xBF", {1, 0, true, false}},
    {"OverlongThreeByte", "\xE0\x9F\xBF", {1, 0, true, false}},
    {"Surrogate", "\xED\xA0\x80", {1, 0, true, false}},
    {"PastHighest", "\xF4\x90\x80\x80", {1, 0, true, false}},
    {"LeadPastF4", "\xF5\x80\x80\x80", {1, 0, true, false}},
    {"AsciiWhereContinuationBelongs", "\xE2\x94x", {1, 0, true, false}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Decoding, ::testing::ValuesIn(decodeCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The values stand on both sides of each change in length: 0x7F and 0x80, 0x7FF and 0x800, 0xFFFF
// and 0x10000.
TEST(Utf8, EncodingDecodesBackAtEveryLengthBoundary) {
    for (const char32_t c :
         {U'\0', U'\x7F', U'\x80', U'\u07FF', U'\u0800', U'\uFFFF', U'\U00010000', U'\U0010FFFF'}) {
        std::string bytes;
        appendUtf8(bytes, c);
        const Utf8Step step = decodeUtf8(bytes);
        EXPECT_EQ(step.used, bytes.size()) << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(step.character, c) << std::hex << static_cast<unsigned>(c);
    }
}

} // namespace
} // namespace platform
