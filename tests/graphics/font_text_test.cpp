// The code page 437 font from the console fonts, and text on the graphics grid.
#include "graphics_fixture.h"
#include "platform/graphics/font.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::graphics {
namespace {

// The static is loaded on the first call and then shared, so the font files are read once for all
// tests here. If that load throws, the static stays uninitialised and the next call tries again,
// so each test that needs the font reports the error itself.
const Font& font() {
    static const Font f = loadCodePage437Font();
    return f;
}

bool blank(const Glyph& g) {
    return std::all_of(g.begin(), g.end(), [](std::uint8_t b) { return b == 0; });
}

// The expected font is the cp865 one with three codes replaced, two of them from a different code
// in cp850: 0x9B comes from 0xBD and 0x9D from 0xBE.
TEST(Font, TakesThreeGlyphsFromTheWesternEuropeanFont) {
    const Font nordic = readPsfFont(defaultFontFolder() / "cp865-8x8.psf.gz");
    const Font western = readPsfFont(defaultFontFolder() / "cp850-8x8.psf.gz");
    EXPECT_EQ(font().glyph(0x9B), western.glyph(0xBD)); // cent
    EXPECT_EQ(font().glyph(0x9D), western.glyph(0xBE)); // yen
    EXPECT_EQ(font().glyph(0xAF), western.glyph(0xAF)); // right guillemet
    // Shows that the replacement has an effect: if both fonts had the same picture here, the
    // checks above could pass without any swap.
    EXPECT_NE(font().glyph(0x9B), nordic.glyph(0x9B));
    for (int ch = 0; ch < 256; ++ch) {
        if (ch == 0x9B || ch == 0x9D || ch == 0xAF) continue;
        // The other 253 codes must match exactly. ASSERT stops at the first difference, so a
        // shifted table gives one message and not hundreds.
        ASSERT_EQ(font().glyph(static_cast<unsigned char>(ch)),
                  nordic.glyph(static_cast<unsigned char>(ch)))
            << ch;
    }
    // Both sides of the comparisons above come from the same reader, so a reader that returned
    // only zeros would pass them. These three checks rule that out.
    EXPECT_TRUE(blank(font().glyph(' ')));
    EXPECT_FALSE(blank(font().glyph('A')));
    EXPECT_FALSE(blank(font().glyph(0xF8))); // degree sign
}

TEST(Font, MissingOrWrongFilesGiveAClearError) {
    try {
        loadCodePage437Font("/nonexistent-font-folder");
        FAIL() << "no error";
    } catch (const FontError& e) {
        // The message has to name both the package to install and the file that was looked for.
        EXPECT_NE(std::string(e.what()).find("console-data"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("cp865-8x8.psf.gz"), std::string::npos);
    }
    const auto junk = std::filesystem::temp_directory_path() / "graphics_not_a_font.psf";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(junk) << "this is not a font";
    EXPECT_THROW(readPsfFont(junk), FontError);
    std::filesystem::remove(junk);
    // An 8 x 16 font has the right header but the wrong height.
    EXPECT_THROW(readPsfFont(defaultFontFolder() / "cp865-8x16.psf.gz"), FontError);
}

// One unusable file and the end of the message it must give. The name is used for the test and for
// the temporary file, so it has to be unique and made of letters and digits.
struct BadFontFile {
    const char* name;
    std::string bytes; // the file's contents; a pipe when `pipe`
    bool pipe;
    const char* says;
};

// A file that can't be opened gives an empty string, not an exception.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A plain PSF1 header for 256 glyphs of 8 x 8, and `glyphs` glyphs after it.
std::string psf1(int glyphs) {
    // The length 4 is needed because the third header byte is zero: without it the string would
    // end after two bytes. With 200 glyphs the result is 4 + 1600 = 1604 bytes, with 256 it is
    // 2052.
    return std::string("\x36\x04\x00\x08", 4) +
           std::string(static_cast<std::size_t>(glyphs) * 8, 'x');
}

class BadFont : public ::testing::TestWithParam<BadFontFile> {};

// Read without blocking: a pipe in the font's place must not hold the start. A call held in
// open() is set free by a writer that opens and leaves, so a failing test ends.
TEST_P(BadFont, IsRefusedAtOnceAndSaysWhatIsWrong) {
    const auto& c = GetParam();
    // The process id and the case name keep parallel runs from using each other's files.
    const auto file = std::filesystem::temp_directory_path() /
                      ("graphics_bad_font_" + std::to_string(::getpid()) + "_" + c.name);
    // mkfifo fails when the path exists, so anything left there has to go first.
    std::filesystem::remove(file);
    if (c.pipe) {
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    } else {
        std::ofstream(file, std::ios::binary) << c.bytes;
    }
    // The async policy is required: a deferred call would never become ready under wait_for, and
    // the loop below would not end.
    auto read = std::async(std::launch::async, [&]() -> std::string {
        try {
            readPsfFont(file);
            // This text can't equal the expected message, so a file that is wrongly accepted fails
            // the comparison at the end.
            return "no error";
        } catch (const FontError& e) {
            return e.what();
        }
    });
    const bool inTime = read.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // With no reader at the pipe, the non-blocking open fails and close gets -1, which does no
    // harm; the loop then tries again. On a regular file the open changes nothing, because it
    // doesn't truncate.
    while (read.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));
    }
    const std::string said = read.get();
    std::filesystem::remove(file);
    EXPECT_TRUE(inTime) << "the read blocked";
    // The whole message is compared, path included, so a file refused for another reason fails
    // too.
    EXPECT_EQ(said, "font file " + file.string() + " " + c.says);
}

const std::string realFont = fileBytes(defaultFontFolder() / "cp865-8x8.psf.gz");

// The damaged files stop at different depths: inside the compressed data, after 200 of 256 glyphs,
// after 3 of the 4 PSF1 header bytes, and 6 bytes into a PSF2 header. An empty file counts as
// damaged, while text without a PSF signature is refused as another kind of file.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFont,
    ::testing::Values(BadFontFile{"Pipe", "", true, "is not a regular file"},
                      BadFontFile{"CompressedCutShort", realFont.substr(0, realFont.size() / 2),
                                  false, "is damaged"},
                      BadFontFile{"PlainCutInTheGlyphs", psf1(200), false, "is damaged"},
                      BadFontFile{"PlainCutInTheHeader", psf1(0).substr(0, 3), false, "is damaged"},
                      BadFontFile{"Psf2CutInTheHeader", std::string("\x72\xB5\x4A\x86\x00\x00", 6),
                                  false, "is damaged"},
                      BadFontFile{"Empty", "", false, "is damaged"},
                      BadFontFile{"Text", "this is not a font", false, "is not a PSF font"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The counterpart of PlainCutInTheGlyphs: the same header with all 256 glyphs is accepted, so that
// case fails for its length alone. Glyph 255 is the last, so reading it shows that the data was
// taken to the end.
TEST(BadFont, AWholePlainFontIsRead) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("graphics_plain_font_" + std::to_string(::getpid()));
    std::ofstream(file, std::ios::binary) << psf1(256);
    const Glyph xs{'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(readPsfFont(file).glyph(255), xs);
    std::filesystem::remove(file);
}

// Whether the cell shows `ch` in colour `fg` on colour 0.
::testing::AssertionResult cellShows(const Framebuffer& fb, int row, int column, unsigned char ch,
                                     std::uint8_t fg) {
    const Glyph& g = font().glyph(ch);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Bit 7 is the leftmost pixel. Rows and columns count from 1, so column 3 with x = 2
            // is pixel 18.
            const bool on = (g[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
            const auto p = fb.pixel((column - 1) * 8 + x, (row - 1) * 8 + y);
            // Unlit pixels must be 0 as well, so leftovers of earlier text in the cell are found.
            if (p != (on ? fg : 0)) {
                return ::testing::AssertionFailure()
                       << "cell " << row << "," << column << " pixel " << x << "," << y << " is "
                       << int(p) << ", not " << ch;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(GraphicsFixture, TextIsDrawnOnTheGridOfEachMode) {
    struct Case {
        int mode, lastColumn;
        std::uint8_t colour;
    };
    for (Case c : {Case{1, 40, 3}, Case{2, 80, 1}}) {
        gfx.setScreenMode(c.mode);
        ConsoleServices& con = gfx.console();
        con.moveCursor(3, 2);
        con.printText("Ab\xF8");
        EXPECT_TRUE(cellShows(fb(), 3, 2, 'A', c.colour));
        EXPECT_TRUE(cellShows(fb(), 3, 3, 'b', c.colour));
        EXPECT_TRUE(cellShows(fb(), 3, 4, 0xF8, c.colour));
        // The last cell ends at the picture's edge: column 40 covers pixels 312 to 319 in mode 1.
        con.moveCursor(1, c.lastColumn);
        con.printText("Z");
        EXPECT_TRUE(cellShows(fb(), 1, c.lastColumn, 'Z', c.colour));
        EXPECT_EQ(countColour(c.colour) > 0, true);
    }
}

TEST_F(GraphicsFixture, FortyCharactersOnTheLastRowDoNotScroll) {
    ConsoleServices& con = gfx.console();
    con.moveCursor(1, 1);
    con.printText("T");
    con.moveCursor(25, 1);
    // 39 dashes and the E fill all 40 columns. Scrolling as soon as the row is full would push the
    // T off row 1 and move the E to row 24.
    con.printText(std::string(39, '-') + "E");
    EXPECT_TRUE(cellShows(fb(), 1, 1, 'T', 3));
    EXPECT_TRUE(cellShows(fb(), 25, 40, 'E', 3));
    EXPECT_TRUE(cellShows(fb(), 25, 1, '-', 3));
}

TEST_F(GraphicsFixture, ALineEndOnTheLastRowScrollsThePicture) {
    // A move of length 0 still draws its point, which leaves a single pixel of colour 2 at 5,20.
    gfx.drawCommands("C2 BM5,20 R0");
    ConsoleServices& con = gfx.console();
    con.moveCursor(25, 1);
    con.printText("W");
    con.newLine();
    // One text row is 8 pixels, so the pixel goes from y = 20 to y = 12, and its old place takes
    // the empty pixel from y = 28.
    EXPECT_EQ(fb().pixel(5, 12), 2);
    EXPECT_EQ(fb().pixel(5, 20), 0);
    EXPECT_TRUE(cellShows(fb(), 24, 1, 'W', 3));
    EXPECT_TRUE(cellShows(fb(), 25, 1, ' ', 3));
}

TEST_F(GraphicsFixture, ReadLineShowsItsPromptAndTheTypedText) {
    // The backspace removes the 0 and the 5 takes its place, so both the result and the screen
    // must show 12.35.
    backend.type("12.30\b5\r");
    ConsoleServices& con = gfx.console();
    con.moveCursor(2, 1);
    EXPECT_EQ(con.readLine("At", true, false), "12.35");
    const std::string shown = "At? 12.35";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(
            cellShows(fb(), 2, static_cast<int>(i) + 1, static_cast<unsigned char>(shown[i]), 3));
    }
}

} // namespace
} // namespace platform::graphics
