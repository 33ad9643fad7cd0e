/*
 * Paints the banner's background, then writes the name over its first row, leaving the colour set
 * for what the caller prints next.
 */
#include "shell/title_banner.h"

#include <string>

namespace shell {

void openTitleBanner(Shell& shell, int rows, int nameColumn, std::string_view name) {
    platform::ConsoleServices& console = shell.console;
    console.setColour(platform::Colour::Red, platform::Colour::Yellow);
    console.moveCursor(1, 1);
    // The cursor is not moved between rows: each 80 characters carry on where the last ended.
    for (int row = 0; row < rows; ++row) console.printText(std::string(80, ' '));
    console.moveCursor(1, nameColumn);
    console.printText(name);
    console.newLine();
}

} // namespace shell
