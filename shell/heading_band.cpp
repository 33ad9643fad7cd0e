/*
 * Clears the screen and paints blank yellow-on-red rows, leaving those colours set and the cursor
 * hidden for what is printed next.
 */
#include "shell/heading_band.h"

#include <string>

namespace shell {

void openHeadingBand(Shell& shell, int rows) {
    platform::ConsoleServices& console = shell.console;
    console.clearScreen();
    console.setColour(platform::Colour::Yellow, platform::Colour::Red);
    console.moveCursor(2, 1);
    console.showCursor(false);
    for (int row = 0; row < rows; ++row) console.printText(std::string(80, ' '));
}

} // namespace shell
