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
};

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

struct ScreenCase {
    const char* program;
    Scenario scenario;
};

std::vector<ScreenCase> screenCases() {
    std::vector<ScreenCase> cases;
    for (const char* program : {"voltex", "ohmtrak"}) {
        for (const auto& scenario : scenarios) cases.push_back({program, scenario});
    }
    for (const auto& scenario : voltexScenarios) cases.push_back({"voltex", scenario});
    return cases;
}

class GoldenScreen : public ::testing::TestWithParam<ScreenCase> {
  protected:
    ScratchFolder scratch = testScratchFolder("screens_e2e_");
    PtySession s;
};

TEST_P(GoldenScreen, MatchesItsFile) {
    const auto& [program, scenario] = GetParam();
    ASSERT_TRUE(startCalculator(s, program, {{"LPT1", (scratch.path() / "lpt1.txt").string()}},
                                scratch.path().string(), 25, 80, scenario.args))
        << s.screenText();
    for (const Step& step : scenario.steps) {
        s.send(step.keys);
        if (!step.answer.empty()) {
            ASSERT_TRUE(s.waitForText(step.answer, step.row)) << step.answer << "\n"
                                                              << s.screenText();
        }
        s.settle();
    }
    const auto file = std::filesystem::path(GOLDEN_SCREENS_DIR) /
                      (std::string(program) + "_" + scenario.name + ".screen");
    if (const auto mismatch = compareWithGolden(s, file)) ADD_FAILURE() << mismatch->message;
}

INSTANTIATE_TEST_SUITE_P(Calculators, GoldenScreen, ::testing::ValuesIn(screenCases()),
                         [](const ::testing::TestParamInfo<ScreenCase>& c) {
                             return std::string(c.param.program) + "_" + c.param.scenario.name;
                         });

} // namespace
} // namespace e2e
