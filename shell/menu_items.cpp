/*
 * Supplies the menu's texts and paints single items in normal or highlighted colours. Seven items
 * are fixed here and the eighth comes from the shell's profile, so menuItem is the one place that
 * joins them. Highlighting prints the item's whole text again in other colours, so a caller moving
 * the bar must unhighlight the old item itself.
 */
#include "shell/menu_items.h"

#include "shell/main_screen.h"

#include <array>

namespace shell {

namespace {

// All texts are padded to 26 characters so that the highlight bar has the same length on each
// item.
const std::array<std::string, 7> commonItems = {
    "1 Help                    ", "2 Exit to DOS             ", "3 Manual calculation      ",
    "4 Automatic calculation   ", "5 Change direction        ", "6 Printer output          ",
    "7 Select temperature scale"};

// Option 8 has no entry: asking for it throws std::out_of_range, so its handler must bring its own
// text.
const std::array<std::string, 7> descriptions = {"Display Help",
                                                 "Exit to DOS",
                                                 "Manual input",
                                                 "Automatic block input",
                                                 "Change direction of calculation",
                                                 "Toggle hard copy output",
                                                 "Select temperature scale" +
                                                     std::string(letterOrArrowsHint)};

void drawItem(Shell& shell, int option, platform::Colour foreground, platform::Colour background) {
    platform::ConsoleServices& console = shell.console;
    console.moveCursor(itemRow(option), itemColumn);
    console.setColour(foreground, background);
    console.printText(menuItem(shell, option));
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    // Printing moved the cursor past the text; this puts it back on the item.
    console.moveCursor(itemRow(option), itemColumn);
}

} // namespace

const std::string& menuItem(const Shell& shell, int option) {
    // An option below 1 or above 8 makes at() throw. The reference points into the profile or the
    // table, so nothing is copied.
    return option == optionCount ? shell.profile.menuItem8 : commonItems.at(option - 1);
}

const std::string& optionDescription(int option) {
    return descriptions.at(option - 1);
}

std::string hardCopyText(const Shell& shell) {
    return shell.hardCopyOn() ? "enabled" : "disabled";
}

void highlightItem(Shell& shell, int option) {
    drawItem(shell, option, platform::Colour::White, platform::Colour::Red);
}
void unhighlightItem(Shell& shell, int option) {
    drawItem(shell, option, platform::Colour::LightGrey, platform::Colour::Black);
}

} // namespace shell
