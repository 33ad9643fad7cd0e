#pragma once
// The sixteen colours of the PC's text screen, in the PC's order, and the one table that says
// how each is named, which terminal (ANSI) colour shows it and which RGB value draws it.
#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

enum class Colour : unsigned char {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGrey,
    DarkGrey,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White
};

constexpr int colourCount = 16;

// The PC's number of a colour (0-15), as the text screen's attribute holds it.
constexpr int colourNumber(Colour c) {
    return static_cast<int>(c);
}

// The eight colours 8-15 are the bright forms of 0-7.
constexpr bool isBright(Colour c) {
    return colourNumber(c) >= 8;
}
// The colour without its brightness (a background shows so).
constexpr Colour dimmed(Colour c) {
    return static_cast<Colour>(colourNumber(c) & 7);
}

// A foreground: a colour, steady or blinking.
class Foreground {
  public:
    constexpr Foreground(Colour colour) : colour_(colour) {} // a steady colour
    constexpr Colour colour() const { return colour_; }
    constexpr bool blinks() const { return blink_; }
    constexpr bool operator==(const Foreground&) const = default;

  private:
    friend constexpr Foreground blinking(Colour colour);
    constexpr Foreground(Colour colour, bool blink) : colour_(colour), blink_(blink) {}
    Colour colour_;
    bool blink_ = false;
};

constexpr Foreground blinking(Colour colour) {
    return Foreground{colour, true};
}

struct ColourLook {
    Colour colour;
    std::string_view name;
    int terminalIndex; // the ANSI order: 0 black, 1 red, 2 green, 3 yellow, 4 blue, ...; +8 bright
    std::uint32_t rgb; // 0xRRGGBB
};

constexpr std::array<ColourLook, colourCount> colourLooks = {{
    {Colour::Black, "black", 0, 0x000000},
    {Colour::Blue, "blue", 4, 0x0000AA},
    {Colour::Green, "green", 2, 0x00AA00},
    {Colour::Cyan, "cyan", 6, 0x00AAAA},
    {Colour::Red, "red", 1, 0xAA0000},
    {Colour::Magenta, "magenta", 5, 0xAA00AA},
    {Colour::Brown, "brown", 3, 0xAA5500},
    {Colour::LightGrey, "light grey", 7, 0xAAAAAA},
    {Colour::DarkGrey, "dark grey", 8, 0x555555},
    {Colour::LightBlue, "light blue", 12, 0x5555FF},
    {Colour::LightGreen, "light green", 10, 0x55FF55},
    {Colour::LightCyan, "light cyan", 14, 0x55FFFF},
    {Colour::LightRed, "light red", 9, 0xFF5555},
    {Colour::LightMagenta, "light magenta", 13, 0xFF55FF},
    {Colour::Yellow, "yellow", 11, 0xFFFF55},
    {Colour::White, "white", 15, 0xFFFFFF},
}};

// Each row stands at its colour's number.
static_assert([] {
    for (int n = 0; n < colourCount; ++n) {
        if (colourNumber(colourLooks[static_cast<std::size_t>(n)].colour) != n) return false;
    }
    return true;
}());

constexpr const ColourLook& lookOf(Colour c) {
    return colourLooks[static_cast<std::size_t>(colourNumber(c))];
}

constexpr std::string_view colourName(Colour c) {
    return lookOf(c).name;
}
// The index of the colour on a terminal of 16 colours or more (8-15 are the bright ones).
constexpr int terminalIndex(Colour c) {
    return lookOf(c).terminalIndex;
}
constexpr std::uint32_t rgbOf(Colour c) {
    return lookOf(c).rgb;
}

} // namespace platform
