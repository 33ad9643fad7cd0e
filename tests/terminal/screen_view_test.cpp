// Which rows of the 80 x 25 screen a terminal shows, and where.
#include "platform/terminal/screen_view.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform::terminal {
namespace {

// A 25 x 80 screen is fitted to various terminal sizes and cursor rows, and the view that
// screenView chooses is compared with the expected one, or with none where the terminal is too
// small. Sizes give rows before columns, and positions count from 1. The last test ties
// smallestTerminalFor to the same limit of 24 rows and 80 columns.
constexpr TerminalSize screen{25, 80};

struct ViewCase {
    const char* name;
    TerminalSize terminal;
    int cursorRow;
    std::optional<ScreenView> view; // firstRow, rows, terminalRow, terminalColumn
};

void PrintTo(const ViewCase& c, std::ostream* out) {
    *out << c.name;
}

class ViewOfTheScreen : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewOfTheScreen, IsChosenBySizeAndWritePosition) {
    const ViewCase& c = GetParam();
    const auto view = screenView(screen, c.terminal, c.cursorRow);
    // This stops the test on a mismatch, so c.view is read below only when both views exist; the
    // return after it covers both being empty.
    ASSERT_EQ(view.has_value(), c.view.has_value());
    if (!view) return;
    EXPECT_EQ(view->firstRow, c.view->firstRow);
    EXPECT_EQ(view->rows, c.view->rows);
    EXPECT_EQ(view->terminalRow, c.view->terminalRow);
    EXPECT_EQ(view->terminalColumn, c.view->terminalColumn);
}

// Spare space is halved, rounding down: 45 x 120 leaves 20 rows and 40 columns, so the view starts
// at 11, 21. With 24 rows one row is hidden: the last, until the cursor is on row 25, when the
// first goes instead.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ViewOfTheScreen,
    ::testing::Values(
        ViewCase{"ExactFit", {25, 80}, 25, ScreenView{1, 25, 1, 1}},
        ViewCase{"TwentyFourRowsAtTheTop", {24, 80}, 1, ScreenView{1, 24, 1, 1}},
        ViewCase{"TwentyFourRowsOneAboveTheBottom", {24, 80}, 24, ScreenView{1, 24, 1, 1}},
        ViewCase{"TwentyFourRowsWritingTheLastRow", {24, 80}, 25, ScreenView{2, 24, 1, 1}},
        ViewCase{"TwentyFourRowsWide", {24, 100}, 25, ScreenView{2, 24, 1, 11}},
        ViewCase{"CentredBothWays", {45, 120}, 25, ScreenView{1, 25, 11, 21}},
        ViewCase{"OddExtraGoesBelowAndRight", {26, 81}, 1, ScreenView{1, 25, 1, 1}},
        ViewCase{"OddExtraOfThree", {28, 83}, 1, ScreenView{1, 25, 2, 2}},
        ViewCase{"TwentyThreeRows", {23, 80}, 1, std::nullopt},
        ViewCase{"SeventyNineColumns", {25, 79}, 1, std::nullopt},
        ViewCase{"NoSizeKnown", {0, 0}, 1, std::nullopt}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(ViewOfTheScreen, SmallestTerminalIsOneRowShort) {
    EXPECT_EQ(smallestTerminalFor(screen).rows, 24);
    EXPECT_EQ(smallestTerminalFor(screen).cols, 80);
}

} // namespace
} // namespace platform::terminal
