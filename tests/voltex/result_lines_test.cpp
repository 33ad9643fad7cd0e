// The result lines of both directions: fields, the warning, and " Invalid input ".
#include "voltex_harness.h"

#include <gtest/gtest.h>

namespace voltex::test {
namespace {

// Both texts lack the final blank seen on paper, because the harness cuts trailing blanks from the
// screen rows.
const std::string invalid = " Invalid input";
const std::string warning = " Warning (out of range)!";

// One entered value and the line it must give. The value x is in the chosen scale (0 Celsius, 1
// Fahrenheit, 2 Kelvin) or in volts, depending on the direction.
struct LineCase {
    char type;
    int scale;
    double x;
    std::string line; // rows 12 and 13 from column 1, trailing blanks cut
};

TEST(TemperatureToEmfLine, FieldsWarningAndRefusal) {
    // The refusals fit a margin of 5% of the type's span beyond each limit. Type K spans -270 to
    // 1372, so 5% is 82.1 degrees: 1454.1 still gets a warning and 1454.2 is refused, as is -352.2
    // below -352.1. In accepted lines the EMF's digits end in column 57, and the warning starts at
    // column 81, the first of row 13.
    const LineCase cases[] = {
        {'K', 0, 100, pad(21) + "+100.00C" + pad(22) + "+4.095mV"},
        {'K', 0, 0, pad(23) + "+0.00C" + pad(22) + "+0.000V"},
        {'K', 0, 1454.1, pad(19) + "+1,454.10C" + pad(21) + "+57.666mV" + pad(21) + warning},
        {'K', 0, 1454.2, pad(19) + invalid},
        {'K', 0, -352, pad(21) + "-352.00C" + pad(22) + "-8.632mV" + pad(21) + warning},
        {'K', 0, -352.2, pad(19) + invalid},
        {'B', 0, -50, pad(22) + "-50.00C" + pad(21) + "+27.306\xE6V" + pad(21) + warning},
        {'B', 0, -100, pad(19) + invalid},
        {'S', 0, 1365, pad(19) + "+1,365.00C" + pad(21) + "+13.943mV"},
        {'K', 1, 2000, pad(19) + "+2,000.00F" + pad(21) + "+44.856mV"},
        {'K', 2, 373.15, pad(21) + "+373.15K" + pad(22) + "+4.095mV"},
        {'K', 0, 1e300, pad(19) + invalid},
        {'K', 0, -1.7976931348623157e308, pad(19) + invalid},
        {'K', 1, 3e38, pad(19) + invalid},
    };
    for (const LineCase& c : cases) {
        // A fresh harness for each case keeps an earlier warning or setting out of the next line.
        VoltexHarness h;
        h.selectType(c.type);
        h.shell.state.scaleIndex = c.scale;
        EXPECT_EQ(h.resultLine(c.x), c.line) << c.type << " " << c.x;
    }
}

TEST(EmfToTemperatureLine, ConversionsAndRefusals) {
    // A refusal here keeps the entered voltage and replaces just the temperature, while the other
    // direction replaces both fields. 4.095 mV gives 99.99 and not 100.00 because it is a rounded
    // figure: half a microvolt is about 0.01 degree at some 41 microvolts per degree.
    const LineCase cases[] = {
        {'K', 0, 0, pad(21) + "+0.000V" + pad(25) + "+0.00C"},
        {'K', 0, 4.095e-3, pad(21) + "+4.095mV" + pad(23) + "+99.99C"},
        {'K', 0, 55e-3, pad(20) + "+55.000mV" + pad(20) + "+1,375.68C" + pad(21) + warning},
        {'K', 0, 62e-3, pad(20) + "+62.000mV" + invalid},
        {'K', 0, -6.45e-3, pad(21) + "-6.450mV" + invalid}, // below -257 degrees
        {'K', 2, 4.095e-3, pad(21) + "+4.095mV" + pad(22) + "+373.14K"},
        {'B', 0, 0.1e-3, pad(19) + "+100.000\xE6V" + pad(22) + "+155.39C"},
        {'B', 0, -1e-6, pad(21) + "-1.000\xE6V" + invalid},
        {'B', 0, -0.2e-6, pad(19) + "-200.000nV" + invalid},
        {'T', 0, -6.5e-3, pad(21) + "-6.500mV" + invalid},
        {'E', 0, -10e-3, pad(20) + "-10.000mV" + invalid},
        {'K', 0, 1e300, pad(21) + "+1.000e300V" + invalid},
    };
    for (const LineCase& c : cases) {
        VoltexHarness h;
        h.selectType(c.type);
        h.shell.state.scaleIndex = c.scale;
        h.shell.state.direction = shell::CalculationDirection::ToTemperature;
        EXPECT_EQ(h.resultLine(c.x), c.line) << c.type << " " << c.x;
    }
}

TEST(ResultLines, PaperColumnsAndWarningWithHardCopy) {
    VoltexHarness h;
    h.shell.state.hardCopy = true;
    h.resultLine(1400);
    const std::string& paper = h.headless.printer.text();
    // The search starts before the final newline, so it finds the one that ends the line before.
    // If there is just one line, npos + 1 wraps to 0 and the whole text is taken.
    const std::string last = paper.substr(paper.rfind('\n', paper.size() - 2) + 1);
    // On paper the warning follows the EMF directly on the same line instead of moving to the next
    // row, and its trailing blank is kept.
    EXPECT_EQ(last, pad(19) + "+1,400.00C" + pad(21) + "+55.824mV" + " Warning (out of range)! \n");
}

} // namespace
} // namespace voltex::test
