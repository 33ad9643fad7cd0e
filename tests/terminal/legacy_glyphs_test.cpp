// Glyph stand-ins for a terminal without UTF-8: never a raw code page byte.
#include "platform/terminal/legacy_glyphs.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

struct GlyphCase {
    // Held as unsigned so that it prints as a number: 0xC9 gives "code 201", which ReadableName
    // turns into code_201.
    unsigned code;
    LineGlyph line;
    char ascii;
};

void PrintTo(const GlyphCase& c, std::ostream* os) {
    *os << "code " << c.code;
}

class LegacyGlyphTest : public testing::TestWithParam<GlyphCase> {};

TEST_P(LegacyGlyphTest, GivesLineDrawingOrAsciiStandIn) {
    const LegacyGlyph g = legacyGlyph(static_cast<unsigned char>(GetParam().code));
    EXPECT_EQ(g.line, GetParam().line);
    EXPECT_EQ(g.ascii, GetParam().ascii);
}

// Double and single lines share a glyph: 0xCD and 0xC4 are both Horizontal with '-'. Corners, tees
// and the cross all fall back to '+'. Code 0 becomes a blank, while 1 and 0xFF give '?'.
INSTANTIATE_TEST_SUITE_P(
    Codes, LegacyGlyphTest,
    testing::Values(
        GlyphCase{'A', LineGlyph::None, 'A'}, GlyphCase{0, LineGlyph::None, ' '},
        // The frame of the main screen: double and single lines, corners, tees.
        GlyphCase{0xC9, LineGlyph::UpperLeft, '+'}, GlyphCase{0xBB, LineGlyph::UpperRight, '+'},
        GlyphCase{0xC8, LineGlyph::LowerLeft, '+'}, GlyphCase{0xBC, LineGlyph::LowerRight, '+'},
        GlyphCase{0xCD, LineGlyph::Horizontal, '-'}, GlyphCase{0xC4, LineGlyph::Horizontal, '-'},
        GlyphCase{0xBA, LineGlyph::Vertical, '|'}, GlyphCase{0xB3, LineGlyph::Vertical, '|'},
        GlyphCase{0xD1, LineGlyph::TeeDown, '+'}, GlyphCase{0xCF, LineGlyph::TeeUp, '+'},
        GlyphCase{0xC7, LineGlyph::TeeLeft, '+'}, GlyphCase{0xB6, LineGlyph::TeeRight, '+'},
        GlyphCase{0xC5, LineGlyph::Cross, '+'}, GlyphCase{0xD9, LineGlyph::LowerRight, '+'},
        GlyphCase{0xDA, LineGlyph::UpperLeft, '+'},
        // Signs the calculators show.
        GlyphCase{0xE6, LineGlyph::None, 'u'}, GlyphCase{0xEA, LineGlyph::None, 'O'},
        GlyphCase{0xF8, LineGlyph::Degree, 'o'}, GlyphCase{26, LineGlyph::ArrowRight, '>'},
        GlyphCase{27, LineGlyph::ArrowLeft, '<'}, GlyphCase{0x82, LineGlyph::None, 'e'},
        GlyphCase{0xA7, LineGlyph::None, 'o'}, GlyphCase{0xDB, LineGlyph::Block, '#'},
        GlyphCase{1, LineGlyph::None, '?'}, GlyphCase{0xFF, LineGlyph::None, '?'}),
    testing_support::ReadableName());

TEST(LegacyGlyph, EveryCodeGivesPrintableAscii) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never reach 256.
    for (int code = 0; code < 256; ++code) {
        const char c = legacyGlyph(static_cast<unsigned char>(code)).ascii;
        // Printable means 32 to 126; 127 is the delete control.
        EXPECT_TRUE(c >= 32 && c < 127) << "code " << code;
    }
}

} // namespace
} // namespace platform::terminal
