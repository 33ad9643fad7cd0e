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

struct ScreenNumber {
    double value = 0;
    double step = 0; // its last digit's worth
};

// A field of a result line: "+10.151mV", "+1,000.00C", "+138.506 Ω", as a number in the
// command's unit (mV for voltex's EMF, ohms, degrees).
ScreenNumber screenValue(std::string field, double unitPerBase) {
    std::erase(field, ',');
    char* end = nullptr;
    const double mantissa = std::strtod(field.c_str(), &end);
    const std::string digits(field.c_str(), static_cast<std::size_t>(end - field.c_str()));
    const std::size_t point = digits.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
    std::string rest(end);
    rest.erase(0, rest.find_first_not_of(' '));
    double factor = 1;
    if (rest.rfind("\u00b5", 0) == 0)
        factor = 1e-6;
    else if (rest.rfind('m', 0) == 0)
        factor = 1e-3;
    else if (rest.rfind('k', 0) == 0)
        factor = 1e3;
    return {mantissa * factor * unitPerBase, std::pow(10.0, -decimals) * factor * unitPerBase};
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
    const char* name;
    const char* program;
    std::vector<std::string> args; // for both: the full screen starts with these settings
    std::vector<std::string> values;
    double unitPerBase; // screen's base unit to the command's column unit
};

class ScreenAgreement : public testing::TestWithParam<Agreement> {};

TEST_P(ScreenAgreement, TheCommandAndTheManualCalculationShowTheSameResults) {
    const Agreement& a = GetParam();
    const ScratchFolder scratch = testScratchFolder("cli_agreement_");
    PtySession s;
    s.start(programPath(a.program), a.args, {{"LPT1", (scratch.path() / "lpt1.txt").string()}}, 25,
            80, scratch.path().string());
    ASSERT_TRUE(atMainMenu(s)) << s.screenText();
    typeKeys(s, menuOptions("3"));
    std::vector<ScreenNumber> shown;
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
        EXPECT_NEAR(given[i], shown[i].value, shown[i].step / 2 * 1.001) << a.values[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ScreenAgreement,
    testing::Values(
        Agreement{"voltexForward", "voltex", {}, {"250", "-100", "1000", "1372"}, 1e3},
        Agreement{
            "voltexInverse", "voltex", {"--to-temperature"}, {"10.151m", "-3.553m", "41.269m"}, 1},
        Agreement{"voltexTypeJFahrenheitIts90",
                  "voltex",
                  {"-t", "J", "-s", "F", "--standard", "its90"},
                  {"482", "-300", "2190"},
                  1e3},
        Agreement{"voltexJunctionInverse",
                  "voltex",
                  {"--reference-junction", "23", "--to-temperature", "-t", "T"},
                  {"5.2m", "-1.5m"},
                  1},
        Agreement{"ohmtrakForward", "ohmtrak", {}, {"85", "-200", "850"}, 1},
        Agreement{
            "ohmtrakInverse", "ohmtrak", {"--to-temperature"}, {"138.506", "18.49", "390.3"}, 1},
        Agreement{"ohmtrakPt1000Kelvin", "ohmtrak", {"--r0", "1k", "-s", "K"}, {"300", "1000"}, 1}),
    [](const testing::TestParamInfo<Agreement>& c) { return std::string(c.param.name); });

} // namespace
} // namespace e2e
