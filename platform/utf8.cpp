/*
 * Converts between UTF-8 bytes and single characters. Decoding takes the length and the allowed
 * second byte from leadByte(), then adds six bits from each following byte; encoding picks one to
 * four bytes by the size of the character.
 */
#include "platform/utf8.h"

namespace platform {

namespace {

struct LeadByte {
    std::size_t length;
    unsigned char secondMin; // range of the second byte, which rules out overlong forms,
    unsigned char secondMax; // surrogates and values past U+10FFFF
    char32_t bits;
};

// Length 0 marks a byte that can not start a longer sequence, such as 0x80-0xC1 and 0xF5-0xFF.
LeadByte leadByte(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF, b & 0x1Fu};
    if (b == 0xE0) return {3, 0xA0, 0xBF, b & 0x0Fu};
    if (b == 0xED) return {3, 0x80, 0x9F, b & 0x0Fu};
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF, b & 0x0Fu};
    if (b == 0xF0) return {4, 0x90, 0xBF, b & 0x07u};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF, b & 0x07u};
    if (b == 0xF4) return {4, 0x80, 0x8F, b & 0x07u};
    return {0, 0, 0, 0};
}

} // namespace

Utf8Step decodeUtf8(std::string_view bytes) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (first < 0x80) return {1, first, false, false};
    const LeadByte lead = leadByte(static_cast<unsigned char>(bytes[0]));
    if (lead.length == 0) return {1, 0, true, false};
    char32_t value = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        if (i >= bytes.size()) return {0, 0, false, true};
        const auto b = static_cast<unsigned char>(bytes[i]);
        const unsigned char min = i == 1 ? lead.secondMin : 0x80;
        const unsigned char max = i == 1 ? lead.secondMax : 0xBF;
        // Only the lead byte is used up: of E2 82 41, E2 and then 82 are invalid alone, and 41 is
        // still read as 'A'.
        if (b < min || b > max) return {1, 0, true, false};
        // For C3 A9 the lead gives 3, and (3 << 6) | 0x29 is 0xE9.
        value = (value << 6) | (b & 0x3Fu);
    }
    return {lead.length, value, false, false};
}

void appendUtf8(std::string& out, char32_t c) {
    auto byte = [&out](char32_t b) { out.push_back(static_cast<char>(b)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F));
    }
}

} // namespace platform
