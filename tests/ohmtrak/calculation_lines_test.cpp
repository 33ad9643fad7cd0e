// One result line per value in each direction: the fields at columns 20 and 50, the warning
// beyond the range, " Invalid input " beyond the margin, and the same line on paper.
#include "ohmtrak/calculation_lines.h"
#include "ohmtrak/prt_heading.h"
#include "ohmtrak_fixture.h"
#include "tests/support/case_names.h"

#include <algorithm>
#include <string>

namespace ohmtrak {
namespace {

using platform::blinking;
using platform::Colour;

const std::string warning = " Warning (out of range)! ";
const std::string invalid = " Invalid input ";

// Warned is a value beyond the range but within the margin: it still gets a result, with the
// warning behind it. Invalid gets the message in place of a result.
enum class Outcome { Plain, Warned, Invalid };

// The value is in the unit of the direction under test: degrees of the chosen scale, or ohms. It
// is a double so that a case can hold more than a float takes, such as 1e300.
struct LineCase {
    int scaleIndex;
    float r0;
    double value;
    const char* input;  // at column 20
    const char* result; // at column 50, or "" when invalid
    Outcome outcome;
};

class CalculationLine : public OhmtrakTest, public ::testing::WithParamInterface<LineCase> {
  protected:
    // The heading sets the limits; the line follows on row 8. The warning does not fit on the
    // rest of the row, so the console starts it on the next one.
    void expectLine(bool fromTemperature) {
        const LineCase c = GetParam();
        selectScale(c.scaleIndex);
        model.nominalResistance = c.r0;
        showPrtHeading(shell, model);
        if (fromTemperature) {
            calculateFromTemperature(shell, model, c.value);
        } else {
            calculateFromResistance(shell, model, c.value);
        }
        std::string text = std::string(19, ' ') + c.input;
        if (c.outcome == Outcome::Invalid) {
            // The message has 15 characters, so 65 less the text so far fills the row to 80.
            // Comparing the whole row shows that no result follows.
            EXPECT_EQ(hc.text(8, 1, 80), text + invalid + std::string(65 - text.size(), ' '));
        } else {
            text += std::string(49 - text.size(), ' ') + c.result;
            EXPECT_EQ(textFrom(8, 1), text);
        }
        const bool warned = c.outcome == Outcome::Warned;
        EXPECT_EQ(hc.text(9, 1, 25), warned ? warning : std::string(25, ' '));
        EXPECT_EQ(hc.console.cursorRow(), warned ? 10 : 9) << "the line ends with a new line";
        EXPECT_EQ(hc.console.cursorColumn(), 1);
        EXPECT_EQ(hc.console.foreground(), Colour::LightGrey);
    }
};

class TemperatureToResistance : public CalculationLine {};
class ResistanceToTemperature : public CalculationLine {};

TEST_P(TemperatureToResistance, PrintsTheLine) {
    expectLine(true);
}
TEST_P(ResistanceToTemperature, PrintsTheLine) {
    expectLine(false);
}

// The range is -200 to 850 Celsius. 902.5 and -252.5 lie 52.5 degrees beyond it and still give a
// result; 903 and -253 do not. Other scales are converted before the test: 1,600 Fahrenheit is
// 871.1 Celsius and 700 on scale 3 is 875, so both are warned. A nominal resistance of 0 is no
// error in this direction; the result is 0 ohms.
INSTANTIATE_TEST_SUITE_P(
    Pt100, TemperatureToResistance,
    ::testing::Values(
        LineCase{0, 100, 0, "    +0.00 Celsius", "+100.000 \xEA", Outcome::Plain},
        LineCase{0, 100, 25, "   +25.00 Celsius", "+109.734 \xEA", Outcome::Plain},
        LineCase{0, 100, -200, "  -200.00 Celsius", " +18.493 \xEA", Outcome::Plain},
        LineCase{0, 100, 850, "  +850.00 Celsius", "+390.262 \xEA", Outcome::Plain},
        LineCase{0, 100, 851, "  +851.00 Celsius", "+390.554 \xEA", Outcome::Warned},
        LineCase{0, 100, 902.5, "  +902.50 Celsius", "+405.441 \xEA", Outcome::Warned},
        LineCase{0, 100, -252.5, "  -252.50 Celsius", "  -4.802 \xEA", Outcome::Warned},
        LineCase{0, 100, 903, "  +903.00 Celsius", "", Outcome::Invalid},
        LineCase{0, 100, -253, "  -253.00 Celsius", "", Outcome::Invalid},
        // The range test works on Celsius; the echo shows the value as typed.
        LineCase{1, 100, 1562, "+1,562.00 Fahrenheit", "+390.262 \xEA", Outcome::Plain},
        LineCase{1, 100, 1600, "+1,600.00 Fahrenheit", "+396.404 \xEA", Outcome::Warned},
        LineCase{2, 100, 273.15, "  +273.15 Kelvin", "+100.000 \xEA", Outcome::Plain},
        LineCase{3, 100, 680, "  +680.00 Reaumer", "+390.262 \xEA", Outcome::Plain},
        LineCase{3, 100, 80, "   +80.00 Reaumer", "+138.500 \xEA", Outcome::Plain},
        LineCase{3, 100, 700, "  +700.00 Reaumer", "+397.530 \xEA", Outcome::Warned},
        LineCase{0, 1000, 100, "  +100.00 Celsius", "+1385.000 \xEA", Outcome::Plain},
        LineCase{0, 0, 100, "  +100.00 Celsius", "  +0.000 \xEA", Outcome::Plain},
        // Too large for a float: never converted, always invalid.
        LineCase{0, 100, 1e300, "%+Inf Celsius", "", Outcome::Invalid}),
    [](const auto& c) { return testing_support::caseNameOf(c.param.input, c.param.r0); });

// 400 ohms at a nominal 100 and 4000 at 1000 are the same ratio and give the same 883.55 Celsius;
// likewise 1 at 100 and 10 at 1000 both fail. 18.4 lies just under the 18.493 ohms of -200
// Celsius, so it is warned and not refused.
INSTANTIATE_TEST_SUITE_P(
    Pt100, ResistanceToTemperature,
    ::testing::Values(
        LineCase{0, 100, 100, "+100.000 \xEA", "    +0.00 Celsius", Outcome::Plain},
        LineCase{0, 100, 138.5, "+138.500 \xEA", "  +100.00 Celsius", Outcome::Plain},
        LineCase{1, 100, 138.5, "+138.500 \xEA", "  +212.00 Fahrenheit", Outcome::Plain},
        LineCase{3, 100, 138.5, "+138.500 \xEA", "   +80.00 Reaumer", Outcome::Plain},
        LineCase{0, 100, 400, "+400.000 \xEA", "  +883.55 Celsius", Outcome::Warned},
        LineCase{0, 100, 18.4, " +18.400 \xEA", "  -200.22 Celsius", Outcome::Warned},
        LineCase{0, 100, 5, "  +5.000 \xEA", "  -230.74 Celsius", Outcome::Warned},
        LineCase{0, 100, 409, "+409.000 \xEA", "", Outcome::Invalid},
        LineCase{0, 100, -1, "  -1.000 \xEA", "", Outcome::Invalid},
        // Too close to zero ohms for the tolerance, and zero itself.
        LineCase{0, 100, 1, "  +1.000 \xEA", "", Outcome::Invalid},
        LineCase{0, 100, 0, "  +0.000 \xEA", "", Outcome::Invalid},
        LineCase{0, 1000, 1385, "+1385.000 \xEA", "  +100.00 Celsius", Outcome::Plain},
        LineCase{0, 1000, 4000, "+4000.000 \xEA", "  +883.55 Celsius", Outcome::Warned},
        LineCase{0, 1000, 10, " +10.000 \xEA", "", Outcome::Invalid},
        // With no nominal resistance only 0 passes the range test, and it has no temperature.
        LineCase{0, 0, 0, "  +0.000 \xEA", "", Outcome::Invalid},
        LineCase{0, 0, 50, " +50.000 \xEA", "", Outcome::Invalid}),
    [](const auto& c) {
        // The scale index is part of the name because 138.5 ohms at a nominal 100 occurs in three
        // scales, and GoogleTest needs names that differ within a suite.
        return testing_support::caseNameOf(c.param.input, c.param.r0, c.param.scaleIndex);
    });

TEST_F(OhmtrakTest, ResultLineOnPaperUsesColumns8And38) {
    hardCopyOn();
    showPrtHeading(shell, model);
    // The heading has gone to paper as well, since the hard copy was on before it. Its length is
    // taken so that just the result lines are compared.
    const std::size_t headingLength = hc.printer.text().size();
    calculateFromTemperature(shell, model, 25);
    calculateFromTemperature(shell, model, 851);
    calculateFromTemperature(shell, model, 903);
    calculateFromResistance(shell, model, 138.5);
    // 7 blanks lead to column 8. A temperature there takes 17 characters and 13 blanks follow, a
    // resistance takes 10 and 20 follow, so the result starts at column 38 both ways. The warning
    // stays on its line here, which is then 72 characters long.
    EXPECT_EQ(hc.printer.text().substr(headingLength),
              std::string(7, ' ') + "   +25.00 Celsius" + std::string(13, ' ') + "+109.734 \xEA\n" +
                  std::string(7, ' ') + "  +851.00 Celsius" + std::string(13, ' ') +
                  "+390.554 \xEA" + warning + "\n" + std::string(7, ' ') + "  +903.00 Celsius" +
                  invalid + "\n" + std::string(7, ' ') + "+138.500 \xEA" + std::string(20, ' ') +
                  "  +100.00 Celsius\n");
}

TEST_F(OhmtrakTest, HugeReaumurTemperatureIsInvalidWithoutConversion) {
    // 3e38 fits a float, but 5/4 of it does not.
    selectScale(3);
    showPrtHeading(shell, model);
    calculateFromTemperature(shell, model, 3e38);
    std::string rows;
    for (int r = 8; r < hc.console.cursorRow(); ++r) rows += hc.row(r);
    EXPECT_NE(rows.find(invalid), std::string::npos) << rows;
    EXPECT_EQ(rows.find(ohmSign), std::string::npos) << rows;
}

// At 850 Celsius the resistance is about 3.9 times the nominal one, here near 1.17e39, against a
// largest float of about 3.4e38.
TEST_F(OhmtrakTest, AHugeNominalResistanceGivesLinesForEveryInput) {
    // R(850) no longer fits a float: the upper limit becomes infinite and nothing overflows.
    model.nominalResistance = 3e38f;
    showPrtHeading(shell, model);
    // Turned on after the heading, so that the paper holds the result lines alone: six resistances
    // and three temperatures make the 9 line ends counted below.
    hardCopyOn();
    int row = hc.console.cursorRow();
    for (double x : {0.0, 1.0, 1e38, 1e39, -1e39, 1e300}) {
        calculateFromResistance(shell, model, x);
        EXPECT_GT(hc.console.cursorRow(), row) << x;
        row = hc.console.cursorRow();
    }
    for (double x : {850.0, -200.0, 1e300}) {
        calculateFromTemperature(shell, model, x);
        EXPECT_GT(hc.console.cursorRow(), row) << x;
        row = hc.console.cursorRow();
    }
    const std::string& paper = hc.printer.text();
    EXPECT_EQ(std::count(paper.begin(), paper.end(), '\n'), 9) << "one line on paper for each";
}

TEST_F(OhmtrakTest, ResistanceRangeFollowsTheModelWithoutANewHeading) {
    // The heading was drawn for a Pt100; a Pt1000's 2000 ohms is inside its own range.
    showPrtHeading(shell, model);
    // Changed without drawing the heading again. 2000 ohms is far above the 390 or so that a Pt100
    // reaches at 850 Celsius, but only twice this nominal value, so limits kept from the heading
    // would make it invalid.
    model.nominalResistance = 1000;
    hc.console.moveCursor(8, 1);
    calculateFromResistance(shell, model, 2000);
    EXPECT_EQ(hc.row(8).find(invalid), std::string::npos) << hc.row(8);
    EXPECT_EQ(textFrom(8, 50), "  +266.42 Celsius");
}

TEST_F(OhmtrakTest, WarningAndInvalidInputBlinkOnTheScreen) {
    showPrtHeading(shell, model);
    calculateFromTemperature(shell, model, 851);
    calculateFromTemperature(shell, model, 903);
    // The first line takes row 8 and its warning row 9, so the second line falls on row 10. Column
    // 26 is the first cell after the 25 of the warning, and column 37 is where the message starts,
    // behind 17 characters from column 20.
    EXPECT_EQ(hc.grid.at(9, 1).fg, blinking(Colour::Black));
    EXPECT_EQ(hc.grid.at(9, 1).bg, Colour::White);
    EXPECT_EQ(hc.grid.at(9, 26).fg, Colour::LightGrey);
    EXPECT_EQ(hc.grid.at(10, 37).fg, blinking(Colour::Black));
    EXPECT_EQ(hc.grid.at(10, 20).fg, Colour::LightGrey);
}

} // namespace
} // namespace ohmtrak
