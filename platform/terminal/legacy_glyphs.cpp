#include "platform/terminal/legacy_glyphs.h"

#include <string_view>

namespace platform::terminal {

namespace {

// Which ways the lines of the box-drawing codes 0xB3-0xDA go: up 1, down 2, left 4, right 8.
constexpr unsigned char boxDirections[] = {
    3,  7, 7,  7,  6,  6,  7,  3,  6,  5,  5,  5,  6, 9, 13, 14, 11, 12, 15, 11,
    11, 9, 10, 13, 14, 11, 12, 15, 13, 13, 14, 14, 9, 9, 10, 10, 15, 15, 5,  10,
};

// 0x80-0xA7: accented letters and signs without their accents.
constexpr std::string_view latinStandIns = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao";

// The argument is a sum of direction bits: 10 is down 2 plus right 8, the upper left corner. The
// one table value without a case is 15, all four ways, which the default turns into Cross.
LineGlyph lineOf(unsigned char directions) {
    switch (directions) {
    case 3:
        return LineGlyph::Vertical;
    case 12:
        return LineGlyph::Horizontal;
    case 10:
        return LineGlyph::UpperLeft;
    case 6:
        return LineGlyph::UpperRight;
    case 9:
        return LineGlyph::LowerLeft;
    case 5:
        return LineGlyph::LowerRight;
    case 11:
        return LineGlyph::TeeLeft;
    case 7:
        return LineGlyph::TeeRight;
    case 13:
        return LineGlyph::TeeUp;
    case 14:
        return LineGlyph::TeeDown;
    default:
        return LineGlyph::Cross;
    }
}

// Needs a code from 0xB3 to 0xDA, since the table is indexed without a check. 0xC4 reads entry 17,
// which is 12, left and right, and gives Horizontal with '-'.
LegacyGlyph boxGlyph(unsigned char code) {
    const LineGlyph line = lineOf(boxDirections[code - 0xB3]);
    const char ascii = line == LineGlyph::Vertical     ? '|'
                       : line == LineGlyph::Horizontal ? '-'
                                                       : '+';
    return {line, ascii};
}

LegacyGlyph signGlyph(unsigned char code) {
    switch (code) {
    case 0x07:
    case 0xF9:
    case 0xFA:
        return {LineGlyph::Bullet, '.'};
    case 0x18:
        return {LineGlyph::ArrowUp, '^'};
    case 0x19:
        return {LineGlyph::ArrowDown, 'v'};
    case 0x1A:
        return {LineGlyph::ArrowRight, '>'};
    case 0x1B:
        return {LineGlyph::ArrowLeft, '<'};
    case 0xB0:
    case 0xB1:
    case 0xB2:
        return {LineGlyph::Shade, '#'};
    case 0xDB:
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF:
        return {LineGlyph::Block, '#'};
    case 0xF1:
        return {LineGlyph::PlusMinus, '+'};
    case 0xF8:
        return {LineGlyph::Degree, 'o'};
    case 0xE1:
        return {LineGlyph::None, 'B'};
    case 0xE6:
        return {LineGlyph::None, 'u'};
    case 0xEA:
        return {LineGlyph::None, 'O'};
    case 0xFD:
        return {LineGlyph::None, '2'};
    default:
        return {LineGlyph::None, '?'};
    }
}

} // namespace

LegacyGlyph legacyGlyph(unsigned char code) {
    if (code == 0) return {LineGlyph::None, ' '};
    if (code >= 32 && code < 127) return {LineGlyph::None, static_cast<char>(code)};
    if (code >= 0xB3 && code <= 0xDA) return boxGlyph(code);
    // The string's length sets the end of the range: its 40 characters cover 0x80 to 0xA7, and
    // 0x82 takes entry 2, 'e'.
    if (code >= 0x80 && code < 0x80 + latinStandIns.size())
        return {LineGlyph::None, latinStandIns[code - 0x80]};
    return signGlyph(code);
}

} // namespace platform::terminal
