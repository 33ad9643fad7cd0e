// The terminal resized below 80 x 24 and back, at the main menu and in the middle of a table:
// the notice while it is too small, then the screen exactly as it would be without the resize.
#include "tests/faults_e2e/calculator_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace faults {
namespace {

// Every cell of the program's 80 x 25 area: character, colours and blink.
std::string screenCells(const e2e::PtySession& s) {
    std::ostringstream out;
    for (int r = 1; r <= 25; ++r) {
        for (int c = 1; c <= 80; ++c) {
            const e2e::CellInfo cell = s.cell(r, c);
            out << static_cast<std::uint32_t>(cell.ch) << ':' << testing::PrintToString(cell.fg)
                << ':' << testing::PrintToString(cell.bg) << ':' << cell.blink << ' ';
        }
        out << '\n';
    }
    return out.str();
}

struct Size {
    int rows;
    int cols;
};

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.cols << " x " << size.rows;
}

std::string sizeName(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.cols) + "x" + std::to_string(info.param.rows);
}

bool showsNotice(const e2e::PtySession& s) {
    return s.contains("Please make the terminal at least");
}

class ResizeBelowScreen : public ::testing::TestWithParam<Size> {
  protected:
    explicit ResizeBelowScreen(const char* program = "voltex") : run(program) {}

    // Shrinks the terminal, checks the notice, and grows it back to 80 x 25.
    void shrinkAndRestore() {
        const Size small = GetParam();
        run.s.resize(small.rows, small.cols);
        ASSERT_TRUE(run.s.waitFor(showsNotice)) << run.s.screenText();
        const std::string now = std::to_string(small.cols) + " x " + std::to_string(small.rows);
        EXPECT_TRUE(run.s.waitForText(now)) << run.s.screenText();
        run.s.resize(25, 80);
        ASSERT_TRUE(run.s.waitFor([](const e2e::PtySession& s) { return !showsNotice(s); }))
            << run.s.screenText();
        run.s.settle(100);
    }

    // At the main menu with option 3 highlighted: the screen after the resize is the one before.
    void checkMainMenu() {
        run.start((run.scratch.path() / "out.txt").string());
        run.s.send(e2e::key::down() + e2e::key::down());
        run.s.settle(100);
        const std::string before = screenCells(run.s);
        ASSERT_NO_FATAL_FAILURE(shrinkAndRestore());
        EXPECT_EQ(screenCells(run.s), before);
    }

    CalculatorRun run;
};

// The same for the resistance thermometer calculator, which shares the menu.
class ResizeOhmtrakBelowScreen : public ResizeBelowScreen {
  protected:
    ResizeOhmtrakBelowScreen() : ResizeBelowScreen("ohmtrak") {}
};

TEST_P(ResizeBelowScreen, AtTheMainMenu) {
    checkMainMenu();
    run.s.send(e2e::key::down()); // the menu goes on as before
    EXPECT_TRUE(run.s.waitFor([](const e2e::PtySession& s) {
        return s.cell(13, 14).bg == platform::Colour::Red;
    })) << run.s.screenText();
}

TEST_P(ResizeBelowScreen, InTheMiddleOfABlockTable) {
    std::string faultless;
    {
        CalculatorRun plain;
        plain.start((plain.scratch.path() / "out.txt").string());
        plain.enableHardCopy();
        plain.askForTable();
        plain.s.send("y");
        ASSERT_TRUE(plain.tableEnded()) << plain.s.screenText();
        plain.s.settle(100);
        faultless = screenCells(plain.s);
    }
    const fs::path printout = run.scratch.path() / "out.txt";
    run.start(printout.string());
    run.enableHardCopy();
    run.askForTable();
    run.holdTableMidWay(printout);
    run.resume();
    ASSERT_NO_FATAL_FAILURE(shrinkAndRestore());
    ASSERT_TRUE(run.tableEnded()) << run.s.screenText();
    run.s.settle(100);
    EXPECT_EQ(screenCells(run.s), faultless);
    EXPECT_EQ(readFile(printout), faultlessPrintout("voltex")) << "the print-out is not touched";
}

TEST_P(ResizeOhmtrakBelowScreen, AtTheMainMenu) {
    checkMainMenu();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizeOhmtrakBelowScreen, ::testing::Values(Size{23, 80}),
                         sizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, ResizeBelowScreen,
                         ::testing::Values(Size{23, 80}, Size{25, 79}, Size{10, 40}), sizeName);

} // namespace
} // namespace faults
