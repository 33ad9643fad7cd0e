// The end of a calculation line: the result at screen column 50 and the paper result column,
// the warning after it when asked for (on paper on the same line), and the new line.
#include "shell_fixture.h"

namespace shell::test {
namespace {

const std::string warning = " Warning (out of range)! ";

struct ResultCase {
    bool temperature; // finishTemperatureResult, else finishQuantityResult
    double value;     // a quantity, or degrees Celsius
    int scale;
    bool outOfRange;
};

// What the result field must show for the case, in the harness's selected scale.
std::string expectedField(const ShellHarness& h, const ResultCase& c) {
    if (!c.temperature) return engineeringText(h.shell, c.value);
    return temperatureText(h.shell, celsiusToScale(h.shell, static_cast<float>(c.value)));
}

TEST(ResultField, ValueWarningAndNewLineOnScreenAndPaper) {
    const ResultCase cases[] = {
        {false, 0.005, 0, false}, {false, 12345.0, 0, true},
        {true, 100, 0, false},    {true, 100, 1, true}, // shown in Fahrenheit
        {true, -40, 2, false},
    };
    for (const ResultCase& c : cases) {
        ShellHarness h;
        h.shell.state.scaleIndex = c.scale;
        h.shell.state.hardCopy = true;
        h.shell.console.moveCursor(9, 1);
        if (c.temperature)
            finishTemperatureResult(h.shell, static_cast<float>(c.value), c.outOfRange);
        else
            finishQuantityResult(h.shell, c.value, c.outOfRange);
        const std::string field = expectedField(h, c);
        const std::string tail = c.outOfRange ? warning : "";
        SCOPED_TRACE(field);
        EXPECT_EQ(h.text(9, 50, static_cast<int>(field.size())), field);
        EXPECT_EQ(h.text(9, 1, 49), std::string(49, ' '));
        EXPECT_EQ(h.cell(9, 50).bg, Colour::Black);
        // The warning does not fit after the field: on screen it starts the next row.
        int nextRow = 10;
        if (c.outOfRange) {
            EXPECT_EQ(h.text(10, 1, static_cast<int>(warning.size())), warning);
            EXPECT_EQ(h.cell(10, 2).bg, Colour::White);
            ++nextRow;
        }
        EXPECT_EQ(h.shell.console.cursorRow(), nextRow);
        EXPECT_EQ(h.shell.console.cursorColumn(), 1);
        EXPECT_EQ(h.paper(), std::string(49, ' ') + field + tail + "\n");
    }
}

} // namespace
} // namespace shell::test
