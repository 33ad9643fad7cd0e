#pragma once
// The 8 x 8 code page 437 glyphs, read at run time from the console fonts of the system.
#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform::graphics {

// One byte per glyph row, the leftmost pixel in the highest bit.
using Glyph = std::array<std::uint8_t, 8>;

class Font {
  public:
    const Glyph& glyph(unsigned char ch) const { return glyphs_[ch]; }
    void setGlyph(unsigned char ch, const Glyph& g) { glyphs_[ch] = g; }

  private:
    std::array<Glyph, 256> glyphs_{};
};

// Thrown when a font file is missing or not an 8 x 8 PSF font.
struct FontError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The folder holding the console fonts on Debian.
std::filesystem::path defaultFontFolder();

// Reads the first 256 glyphs of an 8-pixel-high PSF1 or PSF2 font, gzip-compressed or plain.
Font readPsfFont(const std::filesystem::path& file);

// Code page 437 from the folder: cp865-8x8 is in code page 437 order except for 0x9B, 0x9D and
// 0xAF, which are taken from cp850-8x8 (its glyphs 0xBD, 0xBE and 0xAF).
Font loadCodePage437Font(const std::filesystem::path& folder = defaultFontFolder());

} // namespace platform::graphics
