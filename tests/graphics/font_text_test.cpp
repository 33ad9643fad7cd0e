// The code page 437 font from the console fonts, and text on the graphics grid.
#include "graphics_fixture.h"
#include "platform/graphics/font.h"

#include <fstream>

namespace platform::graphics {
namespace {

const Font& font() {
    static const Font f = loadCodePage437Font();
    return f;
}

bool blank(const Glyph& g) {
    return std::all_of(g.begin(), g.end(), [](std::uint8_t b) { return b == 0; });
}

TEST(Font, TakesThreeGlyphsFromTheWesternEuropeanFont) {
    const Font nordic = readPsfFont(defaultFontFolder() / "cp865-8x8.psf.gz");
    const Font western = readPsfFont(defaultFontFolder() / "cp850-8x8.psf.gz");
    EXPECT_EQ(font().glyph(0x9B), western.glyph(0xBD)); // cent
    EXPECT_EQ(font().glyph(0x9D), western.glyph(0xBE)); // yen
    EXPECT_EQ(font().glyph(0xAF), western.glyph(0xAF)); // right guillemet
    EXPECT_NE(font().glyph(0x9B), nordic.glyph(0x9B));
    for (int ch = 0; ch < 256; ++ch) {
        if (ch == 0x9B || ch == 0x9D || ch == 0xAF) continue;
        ASSERT_EQ(font().glyph(static_cast<unsigned char>(ch)),
                  nordic.glyph(static_cast<unsigned char>(ch)))
            << ch;
    }
    EXPECT_TRUE(blank(font().glyph(' ')));
    EXPECT_FALSE(blank(font().glyph('A')));
    EXPECT_FALSE(blank(font().glyph(0xF8))); // degree sign
}

TEST(Font, MissingOrWrongFilesGiveAClearError) {
    try {
        loadCodePage437Font("/nonexistent-font-folder");
        FAIL() << "no error";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("console-data"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("cp865-8x8.psf.gz"), std::string::npos);
    }
    const auto junk = std::filesystem::temp_directory_path() / "graphics_not_a_font.psf";
    std::ofstream(junk) << "this is not a font";
    EXPECT_THROW(readPsfFont(junk), FontError);
    std::filesystem::remove(junk);
    // An 8 x 16 font has the right header but the wrong height.
    EXPECT_THROW(readPsfFont(defaultFontFolder() / "cp865-8x16.psf.gz"), FontError);
}

// Whether the cell shows `ch` in colour `fg` on colour 0.
::testing::AssertionResult cellShows(const Framebuffer& fb, int row, int column, unsigned char ch,
                                     std::uint8_t fg) {
    const Glyph& g = font().glyph(ch);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool on = (g[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
            const auto p = fb.pixel((column - 1) * 8 + x, (row - 1) * 8 + y);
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
    con.printText(std::string(39, '-') + "E");
    EXPECT_TRUE(cellShows(fb(), 1, 1, 'T', 3));
    EXPECT_TRUE(cellShows(fb(), 25, 40, 'E', 3));
    EXPECT_TRUE(cellShows(fb(), 25, 1, '-', 3));
}

TEST_F(GraphicsFixture, ALineEndOnTheLastRowScrollsThePicture) {
    gfx.drawCommands("C2 BM5,20 R0");
    ConsoleServices& con = gfx.console();
    con.moveCursor(25, 1);
    con.printText("W");
    con.newLine();
    EXPECT_EQ(fb().pixel(5, 12), 2);
    EXPECT_EQ(fb().pixel(5, 20), 0);
    EXPECT_TRUE(cellShows(fb(), 24, 1, 'W', 3));
    EXPECT_TRUE(cellShows(fb(), 25, 1, ' ', 3));
}

TEST_F(GraphicsFixture, ReadLineShowsItsPromptAndTheTypedText) {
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
