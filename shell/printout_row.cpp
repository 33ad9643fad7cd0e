/*
 * Builds and shows the line that names the print-out's destination, cut to fit the row. The text
 * is made apart from the drawing, from a destination and a width alone. Paths and commands are
 * shortened at opposite ends.
 */
#include "shell/printout_row.h"

#include "platform/cp437.h"
#include "shell/screen_field.h"

namespace shell {

namespace {

constexpr int rowColumn = 14; // under the frame, where the option descriptions start
// Columns 14 to 80 inclusive, 67 cells.
constexpr int rowWidth = 80 - rowColumn + 1;
constexpr std::string_view toPath = "Print-out goes to ";
constexpr std::string_view toCommand = "Print-out goes to the command ";
constexpr std::string_view cut = "...";

// With 49 cells of room, a path of 60 characters becomes "..." and its last 46.
std::string pathEnd(const std::string& path, std::size_t room) {
    if (path.size() <= room) return path;
    // Without this test room - cut.size() would wrap round, both being unsigned.
    if (room <= cut.size()) return std::string(cut.substr(0, room));
    return std::string(cut) + path.substr(path.size() - (room - cut.size()));
}

std::string commandStart(const std::string& command, std::size_t room) {
    if (command.size() <= room) return command;
    if (room <= cut.size()) return std::string(cut.substr(0, room));
    return command.substr(0, room - cut.size()) + std::string(cut);
}

} // namespace

std::string printoutDestinationText(std::string_view destination, std::size_t width) {
    // The test for empty comes first because front() on an empty view is undefined.
    const bool command = !destination.empty() && destination.front() == '|';
    const std::string_view lead = command ? toCommand : toPath;
    // Also guards the subtraction below against wrapping.
    if (width <= lead.size()) return std::string(lead.substr(0, width));
    const std::size_t room = width - lead.size();
    if (command) destination.remove_prefix(1);
    // Converted before cutting: code page 437 has one byte per cell, so size() counts cells and a
    // cut cannot split a character.
    const std::string shown = platform::utf8ToCp437(destination);
    return std::string(lead) + (command ? commandStart(shown, room) : pathEnd(shown, room));
}

void showPrintoutDestination(Shell& shell) {
    platform::ConsoleServices& console = shell.console;
    const std::string destination = console.printer().port().destination();
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    blankField(console, printoutRow, 1, 80);
    if (!shell.hardCopyOn() || destination.empty()) return;
    console.moveCursor(printoutRow, rowColumn);
    console.printText(printoutDestinationText(destination, rowWidth));
}

} // namespace shell
