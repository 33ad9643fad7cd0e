#pragma once
// Stand-ins for code page 437 glyphs on a terminal whose locale is not UTF-8: the terminal's
// own line-drawing set where there is one, else a plain ASCII character.
namespace platform::terminal {

enum class LineGlyph {
    None, // use the ASCII stand-in
    Vertical,
    Horizontal,
    UpperLeft,
    UpperRight,
    LowerLeft,
    LowerRight,
    TeeLeft,  // ├: a line goes off to the right
    TeeRight, // ┤
    TeeUp,    // ┴
    TeeDown,  // ┬
    Cross,
    Shade,
    Block,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Degree,
    PlusMinus,
    Bullet,
};

struct LegacyGlyph {
    LineGlyph line = LineGlyph::None;
    char ascii = '?'; // printable ASCII, also the fallback when line drawing is missing
};

LegacyGlyph legacyGlyph(unsigned char code);

} // namespace platform::terminal
