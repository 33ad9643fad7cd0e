// PC colours as a terminal shows them.
#include "platform/terminal/cell_style.h"

#include "testing/screen_printing.h"
#include "tests/support/case_names.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

// Each case pairs a foreground, a background and the terminal's number of colours with the style
// that cellStyle must give, and one parameterised test compares the two. Bright foregrounds keep
// an index of their own from 16 colours up and turn into bold with 8, while a bright background
// falls back to its dark index.
struct StyleCase {
    Foreground fg;
    Colour bg;
    int colours;
    CellStyle expected;
};

// This text appears in failure messages and, through ReadableName, becomes the case name, so it
// has to differ between cases. The colour count is what separates Yellow on Red with 256 colours
// from the same pair with 8.
void PrintTo(const StyleCase& c, std::ostream* os) {
    PrintTo(c.fg, os);
    *os << " on ";
    PrintTo(c.bg, os);
    *os << " on " << c.colours << " colours";
}

class CellStyleTest : public testing::TestWithParam<StyleCase> {};

TEST_P(CellStyleTest, MapsPcColoursToTerminalColours) {
    const StyleCase& c = GetParam();
    const Cell cell{'x', c.fg, c.bg};
    EXPECT_EQ(cellStyle(cell, c.colours), c.expected);
}

// The expected styles are terminal indices in ANSI order: 0 black, 1 red, 2 green, 3 yellow,
// 4 blue, 5 magenta, 6 cyan, 7 white, 8-15 the bright ones.
using C = Colour;
// A style reads foreground, background, bold, blink. Yellow is 11 with 256 colours but 3 and bold
// with 8, as 11 - 8 = 3.
INSTANTIATE_TEST_SUITE_P(
    Colours, CellStyleTest,
    testing::Values(StyleCase{C::LightGrey, C::Black, 256, {7, 0, false, false}},
                    StyleCase{C::Blue, C::Cyan, 256, {4, 6, false, false}},
                    StyleCase{C::Brown, C::Red, 256, {3, 1, false, false}},
                    StyleCase{C::Yellow, C::Red, 256, {11, 1, false, false}}, // bright brown
                    StyleCase{C::White, C::Red, 16, {15, 1, false, false}},
                    StyleCase{C::LightBlue, C::Black, 256, {12, 0, false, false}},
                    StyleCase{C::Yellow, C::Red, 8, {3, 1, true, false}},       // bold instead
                    StyleCase{C::DarkGrey, C::Black, 8, {0, 0, true, false}},   // bold black
                    StyleCase{C::LightGrey, C::Black, 8, {7, 0, false, false}}, // no bold
                    StyleCase{blinking(C::Red), C::Black, 256, {1, 0, false, true}},
                    StyleCase{blinking(C::White), C::Blue, 256, {15, 4, false, true}},
                    StyleCase{blinking(C::Yellow), C::Blue, 8, {3, 4, true, true}},
                    StyleCase{C::LightGrey, C::LightRed, 256, {7, 1, false, false}}, // dimmed
                    StyleCase{C::Black, C::White, 256, {0, 7, false, false}}),       // dimmed
    testing_support::ReadableName());

} // namespace
} // namespace platform::terminal
