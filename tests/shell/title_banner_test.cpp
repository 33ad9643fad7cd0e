// The opening of the title banner: its painted rows, the name on row 1, and where it leaves off.
#include "shell_fixture.h"

namespace shell::test {
namespace {

// Each case clears an 80-column console in a fresh harness, opens a banner and reads the screen
// back. The name must stand alone on row 1, red on yellow must cover the banner's rows and stop
// there, and the cursor must end at row 2, column 1, whatever the banner's height.
TEST(TitleBanner, PaintsItsRowsAndWritesTheNameOnRowOne) {
    struct BannerCase {
        int rows;
        int column;
        std::string name;
    };
    const BannerCase cases[] = {{1, 36, "Ohm Test"}, {3, 34, "Test Banner"}, {2, 1, "Left"}};
    for (const BannerCase& c : cases) {
        ShellHarness h;
        h.shell.console.clearScreen();
        openTitleBanner(h.shell, c.rows, c.column, c.name);
        SCOPED_TRACE(c.name);
        // Columns count from 1, so column 36 leaves 35 blanks before the name; "Ohm Test" takes 8
        // more and 37 blanks fill the row.
        const auto before = static_cast<std::size_t>(c.column - 1);
        EXPECT_EQ(h.row(1), std::string(before, ' ') + c.name +
                                std::string(80 - before - c.name.size(), ' '));
        for (int r = 1; r <= c.rows; ++r) {
            for (int col : {1, c.column, 80}) {
                EXPECT_EQ(h.cell(r, col).fg, Colour::Red) << "row " << r;
                EXPECT_EQ(h.cell(r, col).bg, Colour::Yellow) << "row " << r;
            }
            if (r > 1) {
                EXPECT_EQ(h.row(r), std::string(80, ' '));
            }
        }
        EXPECT_NE(h.cell(c.rows + 1, 1).bg, Colour::Yellow) << "only its own rows";
        EXPECT_EQ(h.shell.console.cursorRow(), 2);
        EXPECT_EQ(h.shell.console.cursorColumn(), 1);
    }
}

} // namespace
} // namespace shell::test
