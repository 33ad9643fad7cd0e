// The help viewer: pages typed onto the screen by the command shell, a three-row help bar.
#include "shell/help_viewer.h"

#include "platform/command_shell.h"
#include "platform/numbers.h"
#include "shell/main_screen.h"
#include "shell/menu_items.h"
#include "shell/screen_field.h"

#include <optional>
#include <string>
#include <string_view>

namespace shell {

namespace {

namespace keys = platform::keys;

constexpr std::string_view afterFailedPrint = "Press any key to go back to the help page.";

void barRow(platform::ConsoleServices& console, int row, const std::string& text) {
    writeField(console, row, 1, 80, text);
}

void showPage(Shell& shell, int page) {
    platform::ConsoleServices& console = shell.console;
    console.clearScreen();
    // A page that cannot be read says so on the screen; the bars and keys stay the same.
    static_cast<void>(platform::runCommand(console, "type " + shell.profile.helpFilePrefix +
                                                        std::to_string(page) + ".hlp"));
    console.setColour(platform::Colour::Black, platform::Colour::LightGreen);
    console.showCursor(false);
    barRow(console, 23, " * Page" + platform::numberToText(page) + " *");
    barRow(console, 24, " Press page No. or SPACE for next page or RET for contents page.");
    barRow(console, 25, " Press ESC to exit Help. Press F10 to print entire HELP document.");
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
}

// F10: the copy reports on a cleared screen, as a command does. Its "1 file(s) copied" gives way
// to the page at once; a copy that failed keeps its report on view until a key is pressed, so
// that the user knows the help was not printed and why.
void printWholeHelp(Shell& shell) {
    platform::ConsoleServices& console = shell.console;
    console.clearScreen();
    const platform::CommandOutcome outcome =
        platform::runCommand(console, "copy " + shell.profile.printableHelpFile + " prn");
    if (outcome.result == platform::CommandResult::Done) return;
    console.newLine();
    console.printText(afterFailedPrint);
    static_cast<void>(console.waitKey());
}

// The page after a key, or nothing for Esc (the viewer ends).
std::optional<int> pageAfterKey(Shell& shell, const platform::Key& key, int page) {
    if (key == keys::F10) printWholeHelp(shell);
    if (key == keys::Space) ++page;
    if (key == keys::Return) page = 0;
    if (key == keys::Esc) return std::nullopt;
    if (const auto digit = key.digit()) page = *digit;
    if (page < 0 || page > lastHelpPage) page = 0;
    return page;
}

} // namespace

bool runHelpViewer(Shell& shell, const platform::Key& key) {
    showOptionDescription(shell, optionDescription(1));
    if (key != keys::Return) return false;
    std::optional<int> page = 0;
    while (page) {
        showPage(shell, *page);
        page = pageAfterKey(shell, shell.console.waitKey(), *page);
    }
    return true;
}

} // namespace shell
