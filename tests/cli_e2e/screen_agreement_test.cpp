// The same values typed into the full screen's manual calculation and given to the command:
// both show the same result, to the digits the screen shows.
#include "command_run.h"
#include "testing/pty/calculator_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace e2e {
namespace {

// A field of a result line: "+10.151mV", "+1,000.00C", "+138.506 Ω", as a number in the
// command's unit (mV for voltex's EMF, ohms, degrees).
double screenValue(std::string field, double unitPerBase) {
    std::erase(field, ',');
    char* end = nullptr;
    double value = std::strtod(field.c_str(), &end);
    std::string rest(end);
    rest.erase(0, rest.find_first_not_of(' '));
    if (rest.rfind("\u00b5", 0) == 0)
        value *= 1e-6;
    else if (rest.rfind("m", 0) == 0)
        value *= 1e-3;
    else if (rest.rfind("k", 0) == 0)
        value *= 1e3;
    return value * unitPerBase;
}

// The result column of the command's rows, one value a line on its standard input.
std::vector<double> commandResults(const std::string& program, std::vector<std::string> args,
                                   const std::vector<std::string>& values) {
    std::string input;
    for (const std::string& v : values) input += v + "\n";
    args.insert(args.end(), {"--format", "csv", "--no-header", "-"});
    const CapturedRun run = runCommand(program, args, input);
    std::vector<double> results;
    for (const std::string& line : linesOf(run.out))
        results.push_back(std::stod(fieldsOf(line, ',').at(1)));
    return results;
}

struct Agreement {
    const char* program;
    const char* menuKeys; // before option 3: the direction, if changed
    std::vector<std::string> args;
    std::vector<std::string> values;
    double unitPerBase; // screen's base unit to the command's column unit
    double screenStep;  // the last digit the screen shows, in the command's unit
};

class ScreenAgreement : public testing::TestWithParam<Agreement> {};

TEST_P(ScreenAgreement, TheCommandAndTheManualCalculationShowTheSameResults) {
    const Agreement& a = GetParam();
    const ScratchFolder scratch = testScratchFolder("cli_agreement_");
    PtySession s;
    ASSERT_TRUE(startCalculator(s, a.program, {{"LPT1", (scratch.path() / "lpt1.txt").string()}},
                                scratch.path().string()));
    typeKeys(s, menuOptions(std::string(a.menuKeys) + "3"));
    std::vector<double> shown;
    for (const std::string& value : a.values) {
        typeLine(s, value);
        const int row = lastRowWith(s, "? " + value);
        ASSERT_GT(row, 0) << s.screenText();
        shown.push_back(screenValue(trimmed(s.textAt(row, 50, 30)), a.unitPerBase));
    }
    const std::vector<double> given = commandResults(a.program, a.args, a.values);
    ASSERT_EQ(given.size(), shown.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        // The screen rounds to its last digit; the command to a finer one.
        EXPECT_NEAR(given[i], shown[i], a.screenStep / 2 * 1.001) << a.values[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ScreenAgreement,
    testing::Values(
        Agreement{"voltex", "", {}, {"250", "-100", "1000", "1372"}, 1e3, 0.001},
        Agreement{"voltex", "5", {"--to-temperature"}, {"10.151m", "-3.553m", "41.269m"}, 1, 0.01},
        Agreement{"ohmtrak", "", {}, {"85", "-200", "850"}, 1, 0.001},
        Agreement{"ohmtrak", "5", {"--to-temperature"}, {"138.506", "18.49", "390.3"}, 1, 0.01}),
    [](const testing::TestParamInfo<Agreement>& c) {
        return std::string(c.param.program) + (c.param.menuKeys[0] == '5' ? "Inverse" : "Forward");
    });

} // namespace
} // namespace e2e
