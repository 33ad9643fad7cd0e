/*
 * Rewrites a screen field by blanking it first, so that a short text leaves nothing of a longer
 * one behind.
 */
#include "shell/screen_field.h"

#include <string>

namespace shell {

void blankField(platform::ConsoleServices& console, int row, int column, int width) {
    console.moveCursor(row, column);
    console.printText(std::string(static_cast<std::size_t>(width), ' '));
}

void writeField(platform::ConsoleServices& console, int row, int column, int width,
                std::string_view text) {
    blankField(console, row, column, width);
    // Blanking left the cursor past the spaces.
    console.moveCursor(row, column);
    console.printText(text);
}

} // namespace shell
