// The out-of-range warning of the real calculators after their short and their longest results.
// A result field starts at column 50 and none is short enough to leave the warning's 25 cells
// on its row, so the warning starts the next row, whole, at column 1. Its colours stay on its
// own cells, also on a row scrolled in for it at the foot of the screen, and the next entry
// takes the row after it.
#include "testing/pty/calculator_steps.h"
#include "testing/pty/test_scratch_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {
namespace {

const std::string warning = " Warning (out of range)! ";

struct WarningCase {
    const char* name;
    const char* program;
    std::vector<std::string> setUp; // menu keys and lines, each sent as typed
    std::string value;              // typed at the manual calculation's prompt
    std::string result;             // from column 50, trailing blanks cut
};

void PrintTo(const WarningCase& c, std::ostream* out) {
    *out << c.name;
}

const WarningCase warningCases[] = {
    {"OhmtrakPt100", "ohmtrak", {}, "851", "+390.554 Ω"},
    {"OhmtrakMegohm", "ohmtrak", {"8\r", "1M\r"}, "900", "+4047255.996 Ω"},
    {"OhmtrakMegohmBelowRange", "ohmtrak", {"8\r", "1M\r"}, "-230", "+53304.254 Ω"},
    {"OhmtrakMegohmToTemperature", "ohmtrak", {"8\r", "1M\r", "5\r"}, "4M", "  +883.55 Celsius"},
    {"OhmtrakFahrenheit", "ohmtrak", {"7f", "5\r"}, "400", "+1,622.40 Fahrenheit"},
    {"VoltexFahrenheit", "voltex", {"7f"}, "2649", " +57.658mV"},
    {"VoltexToTemperature", "voltex", {"7f", "5\r"}, "55m", "+2,508.23F"},
    {"VoltexMicrovolts", "voltex", {"8b"}, "-50", " +27.306µV"},
};

// One mark a cell of the row: W where the warning's colours are (blinking, on a background
// other than the result row's above), "." where the row has the result row's colours, and
// "?" for anything else.
std::string warningCells(const PtySession& s, int row) {
    std::string marks;
    for (int column = 1; column <= s.cols(); ++column) {
        const CellInfo cell = s.cell(row, column);
        const bool asAbove = cell.bg == s.cell(row - 1, column).bg;
        marks += cell.blink && !asAbove ? 'W' : !cell.blink && asAbove ? '.' : '?';
    }
    return marks;
}

// Entries of two rows each: enough to scroll the screen, few enough to stay on it.
constexpr int entries = 9;

class WarningRows : public ::testing::TestWithParam<WarningCase> {
  protected:
    ScratchFolder scratch = testScratchFolder("warning_rows_e2e_");
    PtySession s;
};

TEST_P(WarningRows, TheWarningTakesTheNextRowAndOnlyItsOwnCells) {
    const WarningCase& c = GetParam();
    ASSERT_TRUE(startCalculator(s, c.program, {{"LPT1", (scratch.path() / "lpt1.txt").string()}},
                                scratch.path().string()))
        << s.screenText();
    for (const std::string& keys : c.setUp) typeKeys(s, keys);
    typeKeys(s, menuOptions("3"));
    ASSERT_TRUE(s.waitForText("no input for main menu")) << s.screenText();
    for (int i = 0; i < entries; ++i) typeLine(s, c.value);

    int warnings = 0;
    for (int r = 1; r + 2 <= s.rows(); ++r) {
        if (s.textAt(r, 1, static_cast<int>(c.value.size()) + 2) != "? " + c.value) continue;
        SCOPED_TRACE("row " + std::to_string(r) + "\n" + s.screenText());
        ++warnings;
        EXPECT_EQ(trimmed(s.textAt(r, 50, 31)), c.result);
        EXPECT_EQ(s.textAt(r + 1, 1, 25), warning);
        EXPECT_EQ(trimmedRow(s, r + 1), trimmed(warning));
        EXPECT_EQ(warningCells(s, r + 1),
                  std::string(warning.size(), 'W') + std::string(s.cols() - warning.size(), '.'));
        EXPECT_EQ(s.textAt(r + 2, 1, 2), "? ");
    }
    // The last entry's warning came on the row scrolled in above the prompt on the last row.
    EXPECT_EQ(trimmedRow(s, s.rows()), "?") << s.screenText();
    EXPECT_EQ(trimmedRow(s, s.rows() - 1), trimmed(warning)) << s.screenText();
    EXPECT_EQ(warnings, entries) << "every entry is still on the screen\n" << s.screenText();
    typeLine(s, "");
    ASSERT_TRUE(s.waitForText("Display Help", 23)) << s.screenText();
}

INSTANTIATE_TEST_SUITE_P(Calculators, WarningRows, ::testing::ValuesIn(warningCases),
                         [](const auto& entry) { return std::string(entry.param.name); });

} // namespace
} // namespace e2e
