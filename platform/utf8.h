#pragma once
// UTF-8, decoded one character at a time and encoded from one character: the one place that
// knows its byte patterns. Typed keys, text files and window text input all decode here.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct Utf8Step {
    std::size_t used = 0;   // 0 when incomplete
    char32_t character = 0; // valid when used > 0 and !invalid
    bool invalid = false;   // the bytes used are not UTF-8
    bool incomplete = false;
};

// Decodes the character at the front of bytes (not empty). Overlong forms, surrogates and
// values past U+10FFFF are invalid; an invalid byte is used alone so decoding goes on with the
// next one. A sequence cut short by the end of bytes is incomplete: more bytes may follow.
Utf8Step decodeUtf8(std::string_view bytes);

// Appends the UTF-8 form of one character.
void appendUtf8(std::string& out, char32_t character);

// Whether a byte continues a sequence (it is never the first byte of a character).
constexpr bool isUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace platform
