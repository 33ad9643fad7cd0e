#pragma once
// Incremental UTF-8 decoding of typed text.
#include <cstddef>
#include <string_view>

namespace platform::terminal {

struct Utf8Step {
    std::size_t used = 0;   // 0 when incomplete
    char32_t character = 0; // valid when used > 0 and !invalid
    bool invalid = false;   // the bytes used are not UTF-8
    bool incomplete = false;
};

// Decodes the character at the front of bytes (which starts with a byte >= 0x80). Overlong
// forms, surrogates and values past U+10FFFF are invalid; an invalid byte is used alone so
// decoding goes on with the next one.
Utf8Step decodeUtf8(std::string_view bytes);

} // namespace platform::terminal
