#include "platform/graphics/font.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace platform::graphics {

namespace {

std::vector<std::uint8_t> readMaybeGzipped(const std::filesystem::path& file) {
    gzFile in = gzopen(file.c_str(), "rb"); // reads plain files unchanged too
    if (!in) return {};
    std::vector<std::uint8_t> data;
    std::uint8_t buffer[4096];
    int n = 0;
    while ((n = gzread(in, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + n);
    const bool failed = n < 0;
    gzclose(in);
    if (failed) throw FontError("font file " + file.string() + " is damaged");
    return data;
}

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
           static_cast<std::uint32_t>(d[at + 2]) << 16 |
           static_cast<std::uint32_t>(d[at + 3]) << 24;
}

struct Layout {
    std::size_t offset;    // first glyph
    std::size_t count;     // glyphs in the file
    std::size_t bytesEach; // bytes per glyph
    std::size_t height;
    std::size_t width;
};

Layout psfLayout(const std::vector<std::uint8_t>& d, const std::string& name) {
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) { // PSF1
        return {4, (d[2] & 1) ? 512u : 256u, d[3], d[3], 8};
    }
    if (d.size() >= 32 && le32(d, 0) == 0x864ab572u) { // PSF2
        return {le32(d, 8), le32(d, 16), le32(d, 20), le32(d, 24), le32(d, 28)};
    }
    throw FontError("font file " + name + " is not a PSF font");
}

} // namespace

std::filesystem::path defaultFontFolder() {
    return "/usr/share/consolefonts";
}

Font readPsfFont(const std::filesystem::path& file) {
    const std::string name = file.string();
    if (!std::filesystem::exists(file)) {
        throw FontError("font file " + name +
                        " not found: install the Debian package console-data");
    }
    const std::vector<std::uint8_t> d = readMaybeGzipped(file);
    const Layout l = psfLayout(d, name);
    if (l.height != 8 || l.width != 8 || l.bytesEach != 8 || l.count < 256 ||
        l.offset + 256 * l.bytesEach > d.size()) {
        throw FontError("font file " + name + " is not an 8 x 8 font of 256 glyphs");
    }
    Font font;
    for (std::size_t ch = 0; ch < 256; ++ch) {
        Glyph g;
        std::memcpy(g.data(), d.data() + l.offset + ch * l.bytesEach, g.size());
        font.setGlyph(static_cast<unsigned char>(ch), g);
    }
    return font;
}

Font loadCodePage437Font(const std::filesystem::path& folder) {
    Font font = readPsfFont(folder / "cp865-8x8.psf.gz");
    const Font western = readPsfFont(folder / "cp850-8x8.psf.gz");
    // Code page 865 puts the Nordic letters where 437 has cent, yen and the right guillemet.
    font.setGlyph(0x9B, western.glyph(0xBD));
    font.setGlyph(0x9D, western.glyph(0xBE));
    font.setGlyph(0xAF, western.glyph(0xAF));
    return font;
}

} // namespace platform::graphics
