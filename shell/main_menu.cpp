// The menu loop: key to option, the highlight, and the dispatch table of the eight options.
#include "shell/main_menu.h"

#include "platform/numbers.h"
#include "shell/calculations.h"
#include "shell/help_viewer.h"
#include "shell/main_screen.h"
#include "shell/menu_items.h"
#include "shell/printout_row.h"
#include "shell/scales.h"
#include "shell/screen_field.h"

#include <array>
#include <optional>

namespace shell {

namespace {

namespace keys = platform::keys;

// Keys that change the setting of option 5 or 6. Reaching the option by its number or by Up and
// Down shows its description and leaves the setting as it was.
bool isToggleKey(const platform::Key& key) {
    return key == keys::Return || key == keys::Left || key == keys::Right;
}

// The option a key selects, starting from the current one.
int optionForKey(const platform::Key& key, int current) {
    // confirmExit takes Esc as it takes Return, so Esc at any option goes straight to the exit
    // question.
    if (key == keys::Esc) return 2;
    // The list is a ring: Up from 1 gives 8, and Down from 8 gives 1.
    if (key == keys::Up) return current == 1 ? optionCount : current - 1;
    if (key == keys::Down) return current == optionCount ? 1 : current + 1;
    // Extended keys are looked up as function keys, the rest as digits. A 0 or 9 falls outside 1
    // to 8 and keeps the current option.
    const std::optional<int> number = key.isExtended() ? key.functionKeyNumber() : key.digit();
    if (number && *number >= 1 && *number <= optionCount) return *number;
    // Return, Left and Right end here too: the option stays, and its handler then acts on the key.
    return current;
}

// Option 2: on Return or Esc, the exit question; Y ends the program, N blanks row 23.
bool confirmExit(Shell& shell, const platform::Key& key) {
    showOptionDescription(shell, optionDescription(2));
    // Typing 2 or moving here with the arrows stops at the description; the question needs a
    // further key.
    if (key != keys::Return && key != keys::Esc) return false;
    platform::ConsoleServices& console = shell.console;
    console.setColour(platform::Colour::White, platform::Colour::Red);
    console.moveCursor(23, 1);
    console.printText("Confirm exit to DOS? (Y/N)");
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    // Keys other than Y and N are swallowed, so the question stays until it is answered.
    for (;;) {
        const platform::Key answer = console.waitKey();
        if (answer.isCharAnyCase('y')) {
            console.clearScreen();
            throw platform::ProgramExit{0, 0};
        }
        if (answer.isCharAnyCase('n')) {
            blankField(console, 23, 1, 80);
            return false;
        }
    }
}

bool toggleDirection(Shell& shell, const platform::Key& key) {
    showOptionDescription(shell, optionDescription(5));
    if (isToggleKey(key)) {
        // Flipped before the status line is redrawn below, which reads the new direction.
        shell.state.direction = shell.state.direction == CalculationDirection::FromTemperature
                                    ? CalculationDirection::ToTemperature
                                    : CalculationDirection::FromTemperature;
    }
    redrawStatusLine(shell, directionRow, shell.directionText());
    return false;
}

bool toggleHardCopy(Shell& shell, const platform::Key& key) {
    showOptionDescription(shell, optionDescription(6));
    if (isToggleKey(key)) {
        shell.state.hardCopy = !shell.state.hardCopy;
        // Must follow the flip, since the row is filled or blanked according to the new setting.
        showPrintoutDestination(shell);
    }
    redrawStatusLine(shell, hardCopyRow, hardCopyText(shell));
    return false;
}

bool selectScale(Shell& shell, const platform::Key& key) {
    selectScaleByKey(shell, key);
    return false;
}

bool programOption(Shell& shell, const platform::Key& key) {
    shell.calculator.handleProgramOption(shell, key);
    return false;
}

// Each handler returns true when it ends with a return to the main menu.
using OptionHandler = bool (*)(Shell&, const platform::Key&);
// The order is the menu's: option n is entry n - 1. An entry left out would still compile and
// leave a null pointer at the end, so a change of optionCount needs a handler here.
constexpr std::array<OptionHandler, optionCount> dispatchTable = {
    runHelpViewer,   confirmExit,    runManualCalculation, runBlockCalculation,
    toggleDirection, toggleHardCopy, selectScale,          programOption};

} // namespace

// The option is stored and highlighted before its handler runs, and the handler gets the same key,
// so one key press can both select an option and act on it.
bool handleMenuKey(Shell& shell, const platform::Key& key) {
    shell.state.lastKey = key;
    const int current = shell.state.currentOption;
    const int next = optionForKey(key, current);
    // An unchanged option skips this step, as highlightItem repaints it anyway.
    if (next != current) unhighlightItem(shell, current);
    shell.state.currentOption = next;
    highlightItem(shell, next);
    clearEntryRow(shell);
    return dispatchTable[next - 1](shell, key);
}

void runMainMenu(Shell& shell) {
    bool redraw = true;
    for (;;) {
        try {
            if (redraw) drawMainScreen(shell);
            redraw = false;
            // Handlers leave the cursor on other rows, so it is put back on the item before the
            // wait. After a redraw that is option 1, which drawMainScreen selects.
            shell.console.moveCursor(itemRow(shell.state.currentOption), itemColumn);
            redraw = handleMenuKey(shell, shell.console.waitKey());
        } catch (const BackToMainMenu&) {
            // An option abandoned by the exception is treated like one that returned true.
            redraw = true;
        }
    }
}

} // namespace shell
