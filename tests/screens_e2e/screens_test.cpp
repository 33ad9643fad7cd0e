// Each screen a user meets on the way through a calculator, compared cell by cell (characters
// and colours) with its golden screen file: golden/<program>_<scenario>.screen.
#include "testing/pty/calculator_steps.h"
#include "testing/pty/golden_screen.h"
#include "testing/pty/test_scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {
namespace {

// Keys typed at one point of the way, and the text (on row, or any row when 0) that shows the
// program has answered them.
struct Step {
    std::string keys;
    std::string answer;
    int row = 0;
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> args = {}; // on the command line
    const char* lpt1 = nullptr;         // the printer; else a file in the scratch folder
};

// A destination that stays the same from run to run and is too long for its row; nothing is
// printed in the scenario, so it is never opened.
constexpr const char* longDestination =
    "/srv/calibration/laboratory-two/thermocouple-checks/2026/december/readings.txt";

const std::vector<Scenario> scenarios = {
    {"main_menu", {}},
    {"manual_calculation", {{"3\r", "no input for main menu"}, {"25\r", "25"}, {"250\r", "250"}}},
    {"automatic_table",
     {{"4\r", "Start point?"},
      {"0\r", ""},
      {"100\r", ""},
      {"10\r", "(Y/N)"},
      {"y", "***   Press Esc key to return to menu   ***"}}},
    {"help_page", {{"1\r", " * Page ", 23}}},
    {"exit_confirm", {{"\x1b", "Confirm exit to DOS? (Y/N)", 23}}},
    {"hard_copy_on",
     {{"6", "Toggle hard copy output", 23}, {"\r", "enabled", 15}},
     {},
     longDestination},
};

// voltex's second standard and its reference junction: option 8's keys, and a calculation
// started from the command line.
const std::vector<Scenario> voltexScenarios = {
    {"its90_option8", {{key::f(8), "Select type", 23}, {"i", "ITS-90", 18}}},
    {"junction_prompt", {{key::f(8), "Select type", 23}, {"c", "Cold junction", 23}}},
    {"its90_manual_calculation",
     {{"3\r", "no input for main menu"}, {"300\r", "300"}, {"-150\r", "-150"}},
     {"--standard", "its90", "--reference-junction", "25"}},
};

// voltex's long table, whose last rows scroll at the bottom of the screen.
const Scenario longTable{"long_table",
                         {{"4\r", "Start point?"},
                          {"0\r", ""},
                          {"1000\r", ""},
                          {"50\r", "(Y/N)"},
                          {"y", "***   Press Esc key to return to menu   ***"}}};

// The terminal a case runs in. A terminal of 80 x 25 or larger shows the screen whole, so it
// is compared with the screen's golden file where it shows (centred); a terminal of 24 rows
// shows 24 of them, pinned in a golden file of its own, <program>_<scenario>_24_rows.screen.
struct Terminal {
    int rows = 25;
    int cols = 80;
    bool twentyFourRows() const { return rows == 24; }
};

struct ScreenCase {
    const char* program;
    Scenario scenario;
    Terminal terminal = {};
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.program << " " << c.scenario.name << " in " << c.terminal.cols << " x "
         << c.terminal.rows;
}

std::vector<ScreenCase> screenCases() {
    std::vector<ScreenCase> cases;
    for (const char* program : {"voltex", "ohmtrak"}) {
        for (const auto& scenario : scenarios) cases.push_back({program, scenario});
    }
    for (const auto& scenario : voltexScenarios) cases.push_back({"voltex", scenario});
    // In 24 rows: the menu shows rows 1 to 24, the help page (its bar ends on row 25) and the
    // tables (they end at the bottom) rows 2 to 25, manual entry follows its prompt.
    for (const char* program : {"voltex", "ohmtrak"}) {
        for (const auto& scenario : scenarios) cases.push_back({program, scenario, {24, 80}});
    }
    cases.push_back({"voltex", longTable, {24, 80}});
    cases.push_back({"voltex", longTable});
    // Centred in larger terminals.
    for (const char* name : {"main_menu", "help_page", "automatic_table"}) {
        for (const auto& scenario : scenarios)
            if (std::string(scenario.name) == name)
                cases.push_back({"voltex", scenario, {40, 132}});
    }
    cases.push_back({"ohmtrak", scenarios.front(), {26, 81}});
    return cases;
}

class GoldenScreen : public ::testing::TestWithParam<ScreenCase> {
  protected:
    ScratchFolder scratch = testScratchFolder("screens_e2e_");
    PtySession s;
};

// Every cell of the terminal outside the area is blank, on black or the terminal's own colour.
void expectBlankAround(const PtySession& s, const ScreenArea& area) {
    for (int r = 1; r <= s.rows(); ++r) {
        for (int c = 1; c <= s.cols(); ++c) {
            if (r >= area.row && r < area.row + area.rows && c >= area.column &&
                c < area.column + area.cols)
                continue;
            const CellInfo cell = s.cell(r, c);
            ASSERT_TRUE(cell.ch == U' ' && (!cell.bg || cell.bg == platform::Colour::Black))
                << "row " << r << " column " << c;
        }
    }
}

TEST_P(GoldenScreen, MatchesItsFile) {
    const auto& [program, scenario, terminal] = GetParam();
    const std::string lpt1 = scenario.lpt1 ? scenario.lpt1 : (scratch.path() / "lpt1.txt").string();
    ASSERT_TRUE(startCalculator(s, program, {{"LPT1", lpt1}}, scratch.path().string(),
                                terminal.rows, terminal.cols, scenario.args))
        << s.screenText();
    const bool standard = terminal.rows == 25 && terminal.cols == 80;
    for (const Step& step : scenario.steps) {
        s.send(step.keys);
        if (!step.answer.empty()) {
            ASSERT_TRUE(s.waitForText(step.answer, standard ? step.row : 0)) << step.answer << "\n"
                                                                             << s.screenText();
        }
        s.settle();
    }
    std::string name = std::string(program) + "_" + scenario.name;
    ScreenArea area = wholeTerminal(s);
    if (terminal.twentyFourRows()) {
        name += "_24_rows";
    } else {
        area = {1 + (terminal.rows - 25) / 2, 1 + (terminal.cols - 80) / 2, 25, 80};
        expectBlankAround(s, area);
    }
    const auto file = std::filesystem::path(GOLDEN_SCREENS_DIR) / (name + ".screen");
    if (const auto mismatch = compareWithGolden(s, area, file)) ADD_FAILURE() << mismatch->message;
}

INSTANTIATE_TEST_SUITE_P(Calculators, GoldenScreen, ::testing::ValuesIn(screenCases()),
                         [](const ::testing::TestParamInfo<ScreenCase>& c) {
                             std::string name =
                                 std::string(c.param.program) + "_" + c.param.scenario.name;
                             const Terminal& size = c.param.terminal;
                             if (size.rows != 25 || size.cols != 80)
                                 name += "_" + std::to_string(size.cols) + "x" +
                                         std::to_string(size.rows);
                             return name;
                         });

} // namespace
} // namespace e2e
