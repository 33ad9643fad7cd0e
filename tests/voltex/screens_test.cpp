// The banner, the type option and panel, and the calculation heading.
#include "voltex_harness.h"

#include <gtest/gtest.h>

namespace voltex::test {
namespace {

using platform::Colour;

namespace keys = platform::keys;
using platform::Key;
using namespace platform::key_literals;

TEST(TitleBanner, RowsOneToThree) {
    VoltexHarness h;
    h.headless.console.clearScreen();
    drawTitleBanner(h.shell);
    // Each expected row adds up to the full 80 columns, here 33 + 11 + 36, so leftovers anywhere
    // in the row would fail the comparison.
    EXPECT_EQ(h.headless.row(1), pad(33) + "Voltex Desk" + pad(36));
    std::string half(1, '\xC6');
    // In code page 437 these bytes draw a double rule with an end piece on each side, 22 columns
    // in all. Row 2 is then 3 + 22 + 26 + 22 + 7 = 80.
    half.append(20, '\xCD').push_back('\xB5');
    EXPECT_EQ(h.headless.row(2), "   " + half + " Thermocouple Calculation " + half + pad(7));
    EXPECT_EQ(h.headless.row(3), pad(19) + "  VOLTEX  1:4 25-2-91 Voltex Team  " + pad(26));
    // The samples take in both edges of the screen, so the colours must cover blanks as well as
    // text.
    for (int c : {1, 34, 74, 80}) {
        EXPECT_EQ(h.headless.grid.at(1, c).fg, Colour::Red);
        EXPECT_EQ(h.headless.grid.at(2, c).bg, Colour::Yellow);
    }
    EXPECT_EQ(h.headless.grid.at(3, 20).fg, Colour::Black);
    EXPECT_EQ(h.headless.grid.at(3, 20).bg, Colour::Brown);
    // Column 19 is the last one left of the title box, so this pins where the brown begins.
    EXPECT_EQ(h.headless.grid.at(3, 19).bg, Colour::Yellow);
    EXPECT_EQ(h.headless.console.cursorRow(), 4);
    EXPECT_EQ(h.headless.console.cursorColumn(), 1);
}

// A starting type, the keys pressed in the menu, and the type expected to be current afterwards.
struct TypeKeyCase {
    const char* name;
    char start;
    std::vector<platform::Key> keys;
    char type;
};

TEST(TypeSelection, KeysOfOption8) {
    // The arrows step through the table order S R J K T E B N and wrap at both ends. Letters
    // select a type only while option 8 is active: the same k under option 7 picks a scale and
    // leaves type S alone.
    const TypeKeyCase cases[] = {
        {"S left is N", 'S', {'8'_key, keys::Left}, 'N'},
        {"N right is S", 'N', {'8'_key, keys::Right}, 'S'},
        {"K right is T", 'K', {'8'_key, keys::Right}, 'T'},
        {"letter", 'K', {'8'_key, 'b'_key}, 'B'},
        {"upper letter", 'K', {'8'_key, 'J'_key}, 'J'},
        {"every letter", 'K', {'8'_key, 's'_key, 'r'_key, 'e'_key, 't'_key, 'n'_key}, 'N'},
        {"k in option 7 is Kelvin", 'S', {'7'_key, 'k'_key}, 'S'},
        {"digit moves the menu", 'K', {'8'_key, '3'_key}, 'K'},
        {"F8 arrives without change", 'E', {Key::function(8)}, 'E'},
        {"up arrives without change", 'R', {keys::Up}, 'R'},
        {"other letters do nothing", 'K', {'8'_key, 'x'_key, keys::Return}, 'K'},
    };
    for (const TypeKeyCase& c : cases) {
        VoltexHarness h;
        h.selectType(c.start);
        for (const auto& k : c.keys) h.headless.keys.push(k);
        h.runMenu();
        EXPECT_EQ(h.voltex.current().letter[0], c.type) << c.name;
        // The panel is checked along with the state, since a type could change without being
        // redrawn.
        EXPECT_EQ(h.text(17, 46, 6), std::string("type ") + c.type) << c.name;
    }
}

TEST(TypeSelection, PromptAndPanelAfterEveryKey) {
    VoltexHarness h;
    h.headless.keys.push(Key::function(8));
    h.headless.keys.push('b'_key);
    h.headless.keys.push('n'_key);
    h.runMenu();
    // Bytes 1b and 1a are the left and right arrow glyphs of code page 437, shown as text here and
    // not sent as control codes.
    EXPECT_EQ(h.text(23, 14, 63),
              "Select type (press letter, \x1b or \x1a), I standard, C cold junction");
    // The four trailing blanks are part of the check: the field is compared past the end of its
    // text.
    EXPECT_EQ(h.text(18, 46, 18), "BS 4937 part 8    ");
    // Type B's 46-character alloy text leaves nothing behind the shorter one of type N.
    EXPECT_EQ(h.text(19, 16, 48), "nicrosil / nisil" + pad(32));
    EXPECT_EQ(h.text(16, 46, 2), "C "); // Kelvin was not chosen
}

TEST(Heading, TypeBLowEndHasNoPrefix) {
    VoltexHarness h;
    h.selectType('B');
    showCalculationHeading(h.voltex, h.shell);
    // Type B starts at 0 degrees, where the EMF is exactly 0, so the unit is a plain V and the
    // bracket closes one column earlier than with mV.
    EXPECT_EQ(h.text(5, 6, 40), "Valid input range     +0.00C (  +0.000V)");
}

TEST(Heading, TypeSFahrenheit) {
    VoltexHarness h;
    h.selectType('S');
    h.shell.state.scaleIndex = 1;
    h.shell.state.direction = shell::CalculationDirection::ToTemperature;
    showCalculationHeading(h.voltex, h.shell);
    // The word Voltage is padded to the 11 letters of Temperature, which keeps the rest of the
    // heading in place in both directions.
    EXPECT_EQ(h.text(2, 6, 63), "Voltage     to Temperature calculation for type S thermocouples");
    EXPECT_EQ(h.text(4, 6, 72),
              "BS4937 part 1 , Temperatures in F, cold junction assumed to be   +32.00F");
    // The low limit of -50 degrees Celsius becomes -50 * 1.8 + 32 = -58, right-aligned in ten
    // columns.
    EXPECT_EQ(h.text(5, 24, 10), "   -58.00F");
}

TEST(Heading, PrintOutWithoutBarOrIndent) {
    VoltexHarness h;
    h.shell.state.hardCopy = true;
    showCalculationHeading(h.voltex, h.shell);
    // The whole printer text is compared, so one extra line or control byte would fail. The EMFs
    // are those of the default 1968 standard: 54.875 mV at 1372 degrees, where today's tables give
    // 54.886.
    EXPECT_EQ(h.headless.printer.text(),
              "Temperature to Voltage     calculation for type K thermocouples\n" + pad(5) +
                  "nickel - chromium / nickel - aluminium\n" + pad(5) +
                  "BS4937 part 4 , Temperatures in C, cold junction assumed to be    +0.00C\n" +
                  pad(5) +
                  "Valid input range   -270.00C (  -6.458mV) to +1,372.00C ( +54.875mV)\n");
}

} // namespace
} // namespace voltex::test
