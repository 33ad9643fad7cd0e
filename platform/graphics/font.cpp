#include "platform/graphics/font.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace platform::graphics {

namespace {

// More than any 8 x 8 font with its Unicode table: a larger file is no font of ours.
constexpr std::size_t largestFont = 1 << 20;

[[noreturn]] void fontError(const std::string& name, const std::string& what) {
    throw FontError("font file " + name + " " + what);
}

// The file's bytes, gunzipped if it is compressed. It is opened without blocking and read only
// when it is a regular file, so a pipe or a device in its place cannot hold the start.
std::vector<std::uint8_t> readMaybeGzipped(const std::filesystem::path& file,
                                           const std::string& name) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) fontError(name, std::string("cannot be read: ") + std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fontError(name, "is not a regular file");
    }
    gzFile in = gzdopen(fd, "rb"); // reads plain files unchanged too; closes fd
    if (!in) {
        ::close(fd);
        fontError(name, "cannot be read");
    }
    std::vector<std::uint8_t> data;
    std::uint8_t buffer[4096];
    int n = 0;
    while (data.size() <= largestFont && (n = gzread(in, buffer, sizeof buffer)) > 0) {
        data.insert(data.end(), buffer, buffer + n);
    }
    int error = Z_OK;
    gzerror(in, &error); // a compressed stream cut short ends with Z_BUF_ERROR
    gzclose(in);
    if (n < 0 || (error != Z_OK && error != Z_STREAM_END)) fontError(name, "is damaged");
    if (data.size() > largestFont) fontError(name, "is not a PSF font");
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

constexpr std::uint8_t psf1Magic[2] = {0x36, 0x04};
constexpr std::uint8_t psf2Magic[4] = {0x72, 0xB5, 0x4A, 0x86};

bool startsWith(const std::vector<std::uint8_t>& d, const std::uint8_t* magic, std::size_t size) {
    return std::equal(magic, magic + std::min(size, d.size()), d.begin());
}

// A file that begins as a PSF font but ends before its header or its glyphs do was cut short.
Layout psfLayout(const std::vector<std::uint8_t>& d, const std::string& name) {
    if (d.empty()) fontError(name, "is damaged");
    if (startsWith(d, psf1Magic, sizeof psf1Magic)) {
        if (d.size() < 4) fontError(name, "is damaged");
        return {4, (d[2] & 1) ? 512u : 256u, d[3], d[3], 8};
    }
    if (startsWith(d, psf2Magic, sizeof psf2Magic)) {
        if (d.size() < 32) fontError(name, "is damaged");
        return {le32(d, 8), le32(d, 16), le32(d, 20), le32(d, 24), le32(d, 28)};
    }
    fontError(name, "is not a PSF font");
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
    const std::vector<std::uint8_t> d = readMaybeGzipped(file, name);
    const Layout l = psfLayout(d, name);
    if (l.height != 8 || l.width != 8 || l.bytesEach != 8 || l.count < 256) {
        fontError(name, "is not an 8 x 8 font of 256 glyphs");
    }
    if (l.offset > d.size() || l.count * l.bytesEach > d.size() - l.offset) {
        fontError(name, "is damaged");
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
