// The two standards and the reference junction as a user meets them on the headless console:
// option 8's keys, the panel, the heading on screen and paper, and the result lines.
#include "voltex/conversions.h"
#include "voltex/inverse.h"
#include "voltex_harness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace voltex::test {
namespace {

namespace keys = platform::keys;

const std::string invalid = " Invalid input";
const std::string warning = " Warning (out of range)!";

// Option 8 reached by F8, then the given keys typed; the run ends when they are used up.
void option8(VoltexHarness& h, const std::vector<std::string>& typed) {
    h.headless.keys.push(keys::F8);
    for (const std::string& text : typed) h.headless.keys.type(text);
    h.runMenu();
}

TEST(StandardKey, SwitchesTheStandardAndThePanelRow) {
    VoltexHarness h;
    option8(h, {"i"});
    EXPECT_EQ(h.voltex.standard, Standard::Its90);
    EXPECT_EQ(h.text(18, 46, 18), "ITS-90 IEC 60584  ");
    EXPECT_EQ(h.text(17, 46, 6), "type K");
    option8(h, {"I", "j"});
    EXPECT_EQ(h.voltex.standard, Standard::Ipts68);
    EXPECT_EQ(h.text(18, 46, 18), "BS 4937 part 3    ");
}

struct JunctionKeys {
    const char* name;
    int scale;
    std::vector<std::string> keys;
    float celsius;        // the junction afterwards
    std::string entryRow; // row 24 from column 14, trailing blanks cut
};

// Typed in the selected scale like any temperature; whatever is no temperature of the type's
// range is refused with the old value kept.
TEST(JunctionKey, TakesATemperatureOfTheTypesRange) {
    const JunctionKeys cases[] = {
        {"celsius", 0, {"c", "25\r"}, 25, ""},
        {"fahrenheit", 1, {"C", "77\r"}, 25, ""},
        {"with a prefix", 0, {"c", "1.2k\r"}, 1200, ""},
        {"Return alone keeps it", 0, {"c", "25\r", "c", "\r"}, 25, ""},
        {"the low limit", 0, {"c", "-270\r"}, -270, ""},
        {"beyond the high limit", 0, {"c", "25\r", "c", "1372.5\r"}, 25, invalid},
        {"huge", 0, {"c", "25\r", "c", "1e300\r"}, 25, invalid},
        {"nan", 0, {"c", "25\r", "c", "nan\r"}, 25, invalid},
        {"text", 0, {"c", "25\r", "c", "warm\r"}, 25, invalid},
        {"beyond a float", 1, {"c", "4e38\r"}, 0, invalid},
    };
    for (const JunctionKeys& c : cases) {
        VoltexHarness h;
        h.shell.state.scaleIndex = c.scale;
        option8(h, c.keys);
        EXPECT_FLOAT_EQ(h.voltex.referenceJunction, c.celsius) << c.name;
        std::string row = h.text(24, 14, 67);
        EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1), c.entryRow) << c.name;
        EXPECT_EQ(h.voltex.currentType, startingType) << c.name << ": c is no type";
    }
}

TEST(JunctionKey, PromptGivesTheRangeAndTheValueNow) {
    VoltexHarness h;
    h.voltex.referenceJunction = 25;
    h.shell.state.scaleIndex = 1;
    option8(h, {"c"});
    EXPECT_EQ(h.text(23, 1, 80),
              "Cold junction temperature in F, -454.00F to +2,501.60F (Return keeps +77.00F):" +
                  pad(2));
    // The next key clears the refusal and puts the option's own prompt back.
    VoltexHarness r;
    option8(r, {"c", "x\r", "b"});
    EXPECT_EQ(r.text(24, 1, 80), pad(80));
    EXPECT_EQ(r.text(23, 14, 11), "Select type");
}

TEST(Junction, ATypeOrStandardWhoseRangeLacksItReturnsTo0) {
    Voltex v;
    ASSERT_TRUE(v.setReferenceJunction(-100));
    v.setType(2); // J from -210
    EXPECT_EQ(v.referenceJunction, -100);
    v.setType(6); // B from 0
    EXPECT_EQ(v.referenceJunction, 0);
    v.setType(0);
    EXPECT_FALSE(v.setReferenceJunction(1768)) << "IPTS-68's type S ends at 1767.6";
    v.setStandard(Standard::Its90); // and ITS-90's at 1768.1
    ASSERT_TRUE(v.setReferenceJunction(1768));
    v.setStandard(Standard::Ipts68);
    EXPECT_EQ(v.referenceJunction, 0);
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300, -50.5}) {
        EXPECT_FALSE(v.setReferenceJunction(bad)) << bad;
        EXPECT_EQ(v.referenceJunction, 0) << bad;
    }
}

TEST(Heading, Its90WithAReferenceJunction) {
    VoltexHarness h;
    h.voltex.setStandard(Standard::Its90);
    ASSERT_TRUE(h.voltex.setReferenceJunction(25));
    h.shell.state.hardCopy = true;
    showCalculationHeading(h.voltex, h.shell);
    const std::string standardLine =
        "ITS-90 IEC 60584, Temperatures in C, cold junction assumed to be   +25.00C";
    // ITS-90's type K: -6.458 mV at -270 and 54.886 mV at 1372, less 1.000 mV at 25 degrees.
    const std::string rangeLine =
        "Valid input range   -270.00C (  -7.458mV) to +1,372.00C ( +53.886mV)";
    EXPECT_EQ(h.text(4, 6, 74), standardLine);
    EXPECT_EQ(h.text(5, 6, 68), rangeLine);
    EXPECT_EQ(h.headless.printer.text(),
              "Temperature to Voltage     calculation for type K thermocouples\n" + pad(5) +
                  "nickel - chromium / nickel - aluminium\n" + pad(5) + standardLine + "\n" +
                  pad(5) + rangeLine + "\n");
}

struct LineCase {
    const char* name;
    Standard standard;
    char type;
    float junction;
    shell::CalculationDirection direction;
    double x;
    std::string line; // rows 12 and 13 from column 1, trailing blanks cut
};

constexpr auto fromT = shell::CalculationDirection::FromTemperature;
constexpr auto toT = shell::CalculationDirection::ToTemperature;

TEST(ResultLines, EachStandardWithAndWithoutAJunction) {
    const LineCase cases[] = {
        {"IPTS-68 as today", Standard::Ipts68, 'K', 0, fromT, 250,
         pad(21) + "+250.00C" + pad(21) + "+10.151mV"},
        {"ITS-90 as the tables", Standard::Its90, 'K', 0, fromT, 250,
         pad(21) + "+250.00C" + pad(21) + "+10.153mV"},
        {"ITS-90 inverse", Standard::Its90, 'J', 0, toT, 10.5e-3,
         pad(20) + "+10.500mV" + pad(22) + "+194.98C"},
        {"IPTS-68 inverse as today", Standard::Ipts68, 'J', 0, toT, 10.5e-3,
         pad(20) + "+10.500mV" + pad(22) + "+195.02C"},
        // 12.2086 mV at 300 degrees less 1.0002 mV at 25.
        {"ITS-90 against 25 degrees", Standard::Its90, 'K', 25, fromT, 300,
         pad(21) + "+300.00C" + pad(21) + "+11.208mV"},
        {"ITS-90 back against 25 degrees", Standard::Its90, 'K', 25, toT, 11.2083e-3,
         pad(20) + "+11.208mV" + pad(22) + "+300.00C"},
        {"IPTS-68 against 25 degrees", Standard::Ipts68, 'K', 25, fromT, 25,
         pad(22) + "+25.00C" + pad(22) + "+0.000V"},
        {"IPTS-68 back against 25 degrees", Standard::Ipts68, 'K', 25, toT, 0,
         pad(21) + "+0.000V" + pad(24) + "+25.00C"},
        {"below the junction", Standard::Its90, 'T', 20, fromT, -150,
         pad(21) + "-150.00C" + pad(22) + "-5.438mV"},
        // Where IPTS-68's iteration gives up, the exact inverse still answers.
        {"ITS-90 near -270", Standard::Its90, 'K', 0, toT, -6.45e-3,
         pad(21) + "-6.450mV" + pad(22) + "-263.95C"},
        {"ITS-90 type B low", Standard::Its90, 'B', 0, toT, 0.1e-3,
         pad(19) + "+100.000\xE6V" + pad(22) + "+155.36C"},
        {"ITS-90 beyond the limit", Standard::Its90, 'K', 0, toT, 55e-3,
         pad(20) + "+55.000mV" + pad(20) + "+1,375.36C" + pad(21) + warning},
        {"ITS-90 below type B's minimum", Standard::Its90, 'B', 0, toT, -3e-6,
         pad(21) + "-3.000\xE6V" + invalid},
        {"ITS-90 past the margin", Standard::Its90, 'K', 0, toT, 60e-3,
         pad(20) + "+60.000mV" + invalid},
        {"compensated past the margin", Standard::Its90, 'K', 100, toT, 54e-3,
         pad(20) + "+54.000mV" + invalid},
        {"IPTS-68 compensated past the margin", Standard::Ipts68, 'K', 100, toT, 58e-3,
         pad(20) + "+58.000mV" + invalid},
    };
    for (const LineCase& c : cases) {
        VoltexHarness h;
        h.selectType(c.type);
        h.voltex.setStandard(c.standard);
        ASSERT_TRUE(h.voltex.setReferenceJunction(c.junction)) << c.name;
        h.shell.state.direction = c.direction;
        EXPECT_EQ(h.resultLine(c.x), c.line) << c.name;
    }
}

// IPTS-68 with the junction at 0 degrees is today's arithmetic to the last bit, and with the
// junction elsewhere the same iteration on the shifted EMF.
TEST(Conversions, Ipts68AtZeroIsTodaysArithmetic) {
    Voltex v;
    for (int index = 0; index < typeCount; ++index) {
        v.setType(index);
        const ThermocoupleType& type = v.current();
        const EmfLimits limits = emfLimits(type);
        for (float t = type.lowLimit; t <= type.highLimit; t += 17.3F) {
            EXPECT_EQ(junctionEmf(v, t), emfFromTemperature(type, t)) << index << " " << t;
            const double emf = emfFromTemperature(type, t);
            const InverseResult old = temperatureFromEmf(type, limits, emf);
            const TemperatureAnswer now = temperatureFromJunctionEmf(v, emf);
            EXPECT_EQ(now.refused, !old.converged) << index << " " << t;
            if (old.converged) {
                EXPECT_EQ(now.t, old.t) << index << " " << t;
            }
        }
        EXPECT_EQ(junctionEmfLimits(v).low, limits.low);
        EXPECT_EQ(junctionEmfLimits(v).high, limits.high);
    }
}

} // namespace
} // namespace voltex::test
