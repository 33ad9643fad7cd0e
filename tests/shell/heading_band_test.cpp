// The band that opens a calculation heading: what it clears, paints and leaves set.
#include "shell_fixture.h"

namespace shell::test {
namespace {

TEST(HeadingBand, PaintsItsRowsYellowOnRedOnAClearScreen) {
    for (int rows : {1, 2}) {
        ShellHarness h;
        platform::ConsoleServices& console = h.shell.console;
        for (int r = 1; r <= 5; ++r) {
            console.moveCursor(r, 1);
            console.printText("old text");
        }
        openHeadingBand(h.shell, rows);
        EXPECT_EQ(h.row(1), std::string(80, ' ')) << rows;
        for (int r = 2; r <= rows + 1; ++r) {
            EXPECT_EQ(h.row(r), std::string(80, ' ')) << rows;
            for (int c : {1, 40, 80}) {
                EXPECT_EQ(h.cell(r, c).fg, Colour::Yellow) << rows << " row " << r;
                EXPECT_EQ(h.cell(r, c).bg, Colour::Red) << rows << " row " << r;
            }
        }
        EXPECT_NE(h.cell(1, 1).bg, Colour::Red) << rows;
        EXPECT_NE(h.cell(rows + 2, 1).bg, Colour::Red) << rows << ": only its own rows";
        EXPECT_EQ(h.row(rows + 2), std::string(80, ' ')) << rows;
        EXPECT_FALSE(console.cursor().visible) << rows;
        // What the caller writes next is on the band.
        console.moveCursor(2, 6);
        console.printText("Title");
        EXPECT_EQ(h.text(2, 6, 5), "Title");
        EXPECT_EQ(h.cell(2, 6).bg, Colour::Red) << rows;
    }
}

} // namespace
} // namespace shell::test
