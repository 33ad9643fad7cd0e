// The heading of a calculation: its lines on screen and paper, the range on every scale, and
// the resistances at the ends of the range.
#include "ohmtrak/prt_heading.h"
#include "ohmtrak_fixture.h"
#include "tests/support/case_names.h"

#include <limits>
#include <string>

namespace ohmtrak {
namespace {

using platform::Colour;

class PrtHeading : public OhmtrakTest {};

TEST_F(PrtHeading, TitleLinesOnScreen) {
    showPrtHeading(shell, model);
    EXPECT_EQ(textFrom(1, 1), "");
    EXPECT_EQ(textFrom(2, 1), "     Temperature to Resistance  calculation.");
    EXPECT_EQ(textFrom(3, 1), "     +100.000" + ohmSign + " platinum resistance thermometers.");
    EXPECT_EQ(textFrom(4, 1), "     Temperatures in Celsius");
    EXPECT_EQ(textFrom(5, 1), "");
    // The first, middle and last columns are sampled to show that the colours fill the full width
    // of the row and not just the cells under the text.
    for (int column : {1, 40, 80}) {
        EXPECT_EQ(hc.grid.at(2, column).bg, Colour::Red);
        EXPECT_EQ(hc.grid.at(3, column).fg, Colour::Yellow);
        EXPECT_EQ(hc.grid.at(4, column).bg, Colour::Black);
    }
    // The heading leaves the cursor on the row below the two range rows, 6 and 7, and puts back
    // light grey on black, so that what is printed next does not take on the title's colours.
    EXPECT_EQ(hc.console.cursorRow(), 8);
    EXPECT_EQ(hc.console.cursorColumn(), 1);
    EXPECT_EQ(hc.console.foreground(), Colour::LightGrey);
    EXPECT_EQ(hc.console.background(), Colour::Black);
    EXPECT_TRUE(hc.printer.text().empty());
}

TEST_F(PrtHeading, OtherDirectionChangesOnlyTheFirstLine) {
    shell.state.direction = shell::CalculationDirection::ToTemperature;
    showPrtHeading(shell, model);
    EXPECT_EQ(textFrom(2, 1), "     Resistance  to Temperature calculation.");
    // The range is still given as a temperature with its resistance in brackets, even though the
    // user now types resistances.
    EXPECT_EQ(textFrom(6, 1), "     Valid input range  -200.00 Celsius ( +18.493 " + ohmSign + ")");
}

struct ScaleRange {
    int scaleIndex;
    const char* lowRow;  // row 6 from column 6
    const char* highRow; // row 7 from column 6
};

class HeadingOnScale : public PrtHeading, public ::testing::WithParamInterface<ScaleRange> {};

// Only the printed temperature depends on the scale. The low end of -200 Celsius becomes -200 *
// 1.8 + 32 = -328 Fahrenheit, -200 + 273.15 = 73.15 Kelvin or -200 * 0.8 = -160 Reaumer, and the
// ohms stay those of the same physical limit.
TEST_P(HeadingOnScale, RangeInTheScaleWithTheSameResistances) {
    const ScaleRange c = GetParam();
    selectScale(c.scaleIndex);
    showPrtHeading(shell, model);
    EXPECT_EQ(textFrom(6, 6), std::string(c.lowRow) + " ( +18.493 " + ohmSign + ")");
    EXPECT_EQ(textFrom(7, 6), std::string(c.highRow) + " (+390.262 " + ohmSign + ")");
    EXPECT_EQ(textFrom(4, 6), "Temperatures in " + shell.scale().text);
}

// The temperature takes nine characters, which is why "to" touches the number in "to+1,562.00":
// sign, thousands comma and decimals fill the field, while +850.00 leaves two spaces.
INSTANTIATE_TEST_SUITE_P(
    Scales, HeadingOnScale,
    ::testing::Values(ScaleRange{0, "Valid input range  -200.00 Celsius", "to  +850.00 Celsius"},
                      ScaleRange{1, "Valid input range  -328.00 Fahrenheit",
                                 "to+1,562.00 Fahrenheit"},
                      ScaleRange{2, "Valid input range   +73.15 Kelvin", "to+1,123.15 Kelvin"},
                      ScaleRange{3, "Valid input range  -160.00 Reaumer", "to  +680.00 Reaumer"}),
    [](const auto& c) { return testing_support::caseName(c.param.lowRow); });

// Above 1 kilo-ohm a Pt1000 keeps its milliohms: the resistance is written in ohms.
TEST_F(PrtHeading, Pt1000ShowsItsResistancesToTheMilliohm) {
    model.nominalResistance = 1000;
    showPrtHeading(shell, model);
    EXPECT_EQ(textFrom(3, 6), "+1000.000" + ohmSign + " platinum resistance thermometers.");
    // Ten times the Pt100's 18.49316 ohms is 184.9316, shown as +184.932. The upper end needs nine
    // characters and widens its eight-character field instead of losing decimals or changing to a
    // prefix.
    EXPECT_EQ(textFrom(6, 6), "Valid input range  -200.00 Celsius (+184.932 " + ohmSign + ")");
    EXPECT_EQ(textFrom(7, 6), "to  +850.00 Celsius (+3902.622 " + ohmSign + ")");
}

TEST_F(PrtHeading, A10kPartShowsItsResistancesToTheMilliohm) {
    model.nominalResistance = 10000;
    showPrtHeading(shell, model);
    EXPECT_EQ(textFrom(3, 6), "+10000.000" + ohmSign + " platinum resistance thermometers.");
    EXPECT_EQ(textFrom(6, 6), "Valid input range  -200.00 Celsius (+1849.316 " + ohmSign + ")");
    EXPECT_EQ(textFrom(7, 6), "to  +850.00 Celsius (+39026.225 " + ohmSign + ")");
}

TEST_F(PrtHeading, ResistancesFrom1e15AreShownWithTheExaPrefix) {
    // Writing the field directly gets past the 1 megohm limit of option 8, so the heading can be
    // tried with values that cannot be typed there. The low end is 0.1849316 * 1e15, or 184.932 T.
    model.nominalResistance = 1e15f;
    showPrtHeading(shell, model);
    EXPECT_EQ(textFrom(6, 6), "Valid input range  -200.00 Celsius (+184.932 T" + ohmSign + ")");
    EXPECT_EQ(textFrom(7, 6), "to  +850.00 Celsius (  +3.903 E" + ohmSign + ")");
}

TEST_F(PrtHeading, HardCopyStartsTheFirstTwoLinesInColumnOne) {
    // Hard copy has to be switched on before the heading is shown, because the lines go to the
    // printer while it is being drawn.
    hardCopyOn();
    showPrtHeading(shell, model);
    // The whole paper text is compared, so an extra or missing line fails too. The blank row 1 of
    // the screen is not printed, the blank row between the scale and the range is, and from the
    // third line on the five-space indent is kept.
    EXPECT_EQ(hc.printer.text(), "Temperature to Resistance  calculation.\n"
                                 "+100.000" +
                                     ohmSign +
                                     " platinum resistance thermometers.\n"
                                     "     Temperatures in Celsius\n"
                                     "\n"
                                     "     Valid input range  -200.00 Celsius ( +18.493 " +
                                     ohmSign +
                                     ")\n"
                                     "     to  +850.00 Celsius (+390.262 " +
                                     ohmSign + ")\n");
}

} // namespace
} // namespace ohmtrak
