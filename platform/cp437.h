#pragma once
// Code page 437, the PC's character set, and its mapping to Unicode. All 256 codes are glyphs
// on the screen (1 is a smiling face, 26 and 27 are arrows, 127 a house).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The glyph of a code (0 shows as a blank).
char32_t cp437ToUnicode(unsigned char code);
// The code of a character, or nothing when code page 437 has none. Control characters (below 32
// and 127) give themselves, so key codes pass through; U+03BC (mu) gives 0xE6 like U+00B5,
// U+2126 (ohm sign) gives 0xEA like U+03A9, U+03B2 (beta) gives 0xE1.
[[nodiscard]] std::optional<unsigned char> unicodeToCp437(char32_t character);

// Every byte as the UTF-8 form of its glyph.
std::string cp437ToUtf8(std::string_view text);
// Decodes UTF-8; bytes that are not valid UTF-8 and characters without a code become '?'.
std::string utf8ToCp437(std::string_view text);
// The same into `out`, which is emptied first and keeps its storage: for text converted a piece
// at a time.
void utf8ToCp437(std::string_view text, std::string& out);
// Whether the whole text is well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool isValidUtf8(std::string_view text);

} // namespace platform
