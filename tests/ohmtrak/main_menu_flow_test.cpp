// ohmtrak's profile driven through the shell's real menu loop with scripted keys: the main
// screen, option 8 and a redraw, and calculations on screen and paper.
#include "ohmtrak_fixture.h"
#include "platform/keys.h"
#include "shell/main_menu.h"

#include <string>

namespace ohmtrak {
namespace {

namespace keys = platform::keys;

class MainMenuFlow : public OhmtrakTest {
  protected:
    // Runs the menu loop until the scripted keys are used up.
    void run() { EXPECT_THROW(shell::runMainMenu(shell), platform::KeysExhausted); }
    void press(char c) { hc.keys.push(platform::Key::character(c)); }
    void pressReturn() { hc.keys.push(keys::Return); }
    // The status panel's line on row r: 18 cells from column 46, trailing blanks dropped.
    std::string status(int r) const {
        std::string text = hc.text(r, 46, 18);
        return text.erase(text.find_last_not_of(' ') + 1);
    }
};

TEST_F(MainMenuFlow, OptionEightChangesTheValueAndTheRedrawAddsTheSpace) {
    press('8');
    pressReturn();
    hc.keys.typeLine("-500");
    run();
    EXPECT_EQ(model.nominalResistance, 500.0f);
    EXPECT_EQ(status(17), "+500.000" + ohmSign);
    // A manual calculation ended at once by an empty entry draws the main screen anew.
    press('3');
    pressReturn();
    pressReturn();
    run();
    EXPECT_EQ(status(17), "+500.000 " + ohmSign);
    EXPECT_EQ(textFrom(23, 14), "Display Help");
}

TEST_F(MainMenuFlow, ManualCalculationShowsTheResultOnTheRowOfTheEntry) {
    press('3');
    pressReturn();
    hc.keys.typeLine("100");
    run();
    EXPECT_EQ(textFrom(2, 6), "Temperature to Resistance  calculation.");
    // The short prompt, without the line of suffix letters, right below the range.
    EXPECT_EQ(textFrom(8, 1),
              "     Enter Temperature (or press return with no input for main menu.)");
    EXPECT_EQ(textFrom(9, 1), "");
    int row = 1;
    while (row <= 25 && hc.text(row, 1, 5) != "? 100") ++row;
    ASSERT_LE(row, 25) << "the entry row";
    EXPECT_EQ(hc.text(row, 20, 17), "  +100.00 Celsius");
    EXPECT_EQ(textFrom(row, 50), "+138.500 " + ohmSign);
}

TEST_F(MainMenuFlow, BlockCalculationOnPaperUsesTheOhmtrakColumns) {
    press('6');
    pressReturn(); // hard copy on
    press('4');
    pressReturn();
    hc.keys.typeLine("0");
    hc.keys.typeLine("100");
    hc.keys.typeLine("50");
    press('y');
    run();
    const std::string underline(19, '~');
    const std::string paper = hc.printer.text();
    const std::string table =
        "\n\n" + std::string(7, ' ') + "Temperature" + std::string(19, ' ') + "Resistance \n" +
        std::string(6, ' ') + underline + std::string(11, ' ') + underline + "\n" +
        std::string(7, ' ') + "    +0.00 Celsius" + std::string(13, ' ') + "+100.000 \xEA\n" +
        std::string(7, ' ') + "   +50.00 Celsius" + std::string(13, ' ') + "+119.395 \xEA\n" +
        std::string(7, ' ') + "  +100.00 Celsius" + std::string(13, ' ') + "+138.500 \xEA\n";
    ASSERT_GE(paper.size(), table.size());
    EXPECT_EQ(paper.substr(paper.size() - table.size()), table);
    EXPECT_EQ(paper.rfind("Temperature to Resistance  calculation.\n", 0), 0u);
}

} // namespace
} // namespace ohmtrak
