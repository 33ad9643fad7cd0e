/*
 * Turns a code point into one to four UTF-8 bytes, high bits first; the caller must pass a valid
 * one.
 */
#pragma once
// Appends one Unicode character to a UTF-8 text.
#include <string>

namespace e2e {

inline void appendUtf8(std::string& out, char32_t c) {
    auto byte = [&](unsigned v) { out += static_cast<char>(v); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        // µ is 0xB5: 0xC0 | 2 gives 0xC2, then 0x80 | 0x35 gives 0xB5.
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

} // namespace e2e
