// PC colours as a terminal shows them.
#include "platform/terminal/cell_style.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

struct StyleCase {
    int fg, bg, colours;
    CellStyle expected;
};

void PrintTo(const StyleCase& c, std::ostream* os) {
    *os << "fg " << c.fg << " bg " << c.bg << " on " << c.colours << " colours";
}

class CellStyleTest : public testing::TestWithParam<StyleCase> {};

TEST_P(CellStyleTest, MapsPcColoursToTerminalColours) {
    const StyleCase& c = GetParam();
    Cell cell{'x', static_cast<unsigned char>(c.fg), static_cast<unsigned char>(c.bg)};
    EXPECT_EQ(cellStyle(cell, c.colours), c.expected);
}

// ANSI order: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
INSTANTIATE_TEST_SUITE_P(
    Colours, CellStyleTest,
    testing::Values(StyleCase{7, 0, 256, {7, 0, false, false}},   // light grey on black
                    StyleCase{1, 3, 256, {4, 6, false, false}},   // blue on cyan
                    StyleCase{6, 4, 256, {3, 1, false, false}},   // brown on red
                    StyleCase{14, 4, 256, {11, 1, false, false}}, // yellow: bright brown
                    StyleCase{15, 4, 16, {15, 1, false, false}},  // white
                    StyleCase{9, 0, 256, {12, 0, false, false}},  // light blue
                    StyleCase{14, 4, 8, {3, 1, true, false}},     // 8 colours: bold instead
                    StyleCase{8, 0, 8, {0, 0, true, false}},      // dark grey: bold black
                    StyleCase{7, 0, 8, {7, 0, false, false}},     // no bold for normal ones
                    StyleCase{20, 0, 256, {1, 0, false, true}},   // 16-31 blink: red
                    StyleCase{31, 1, 256, {15, 4, false, true}},  // blinking white on blue
                    StyleCase{30, 1, 8, {3, 4, true, true}},      // blinking yellow, 8 colours
                    StyleCase{7, 12, 256, {7, 1, false, false}},  // background 12 shows as 4
                    StyleCase{0, 15, 256, {0, 7, false, false}}),
    testing_support::ReadableName()); // background 15 shows as 7

} // namespace
} // namespace platform::terminal
