// The main screen: banner, frame, menu, selected-option panel and the highlight bar.
#include "shell/main_screen.h"

#include "shell/menu_items.h"
#include "shell/printout_row.h"
#include "shell/screen_field.h"

#include <string>

namespace shell {

namespace {

constexpr int frameTop = 4;
// The right pane spans columns 44 to 72, so a status line of 18 cells from column 46 ends at 63,
// clear of the frame.
constexpr int statusColumn = 46;
constexpr int statusWidth = 18;
// The notice shares the print-out's row, which is blank when the program starts: hard copy
// always starts off.
constexpr int noticeRow = printoutRow;

// The count must not be negative: the cast would turn it into a huge length.
std::string repeat(int count, char ch) {
    return std::string(static_cast<std::size_t>(count), ch);
}

// One frame row: 10 spaces, the left edge, 31 cells, the divider, 29 cells, the right edge.
std::string frameRow(char left, char fill, char divider, char right) {
    return repeat(10, ' ') + left + repeat(31, fill) + divider + repeat(29, fill) + right;
}

// The 61 cells are the 31 and 29 of frameRow plus its divider, so the right edge falls in column
// 73 in both kinds of row.
std::string fullRow(char left, char fill, char right) {
    return repeat(10, ' ') + left + repeat(61, fill) + right;
}

// The first five rows are common: top edge on row 4, heading panes on 5 to 7, divider on 8. The
// menu items on rows 10 to 17 need the panes that follow. The variant with the lower panel ends on
// row 21 and the other on row 19, so both leave row 22 free for the print-out line and the notice.
std::vector<std::string> frameRows(FrameVariant variant) {
    const std::string pane = frameRow('\xBA', ' ', '\xB3', '\xBA');
    std::vector<std::string> rows = {frameRow('\xC9', '\xCD', '\xD1', '\xBB'), pane, pane, pane,
                                     frameRow('\xC7', '\xC4', '\xC5', '\xB6')};
    if (variant == FrameVariant::WithLowerPanel) {
        rows.insert(rows.end(), 9, pane); // rows 9 to 17
        // Row 18 closes the left pane with a corner but leaves the right one open, so the right
        // pane runs into the full-width rows 19 and 20 below.
        rows.push_back(repeat(10, ' ') + '\xC7' + repeat(31, '\xC4') + '\xD9' + repeat(29, ' ') +
                       '\xBA');
        rows.push_back(fullRow('\xBA', ' ', '\xBA'));
        rows.push_back(fullRow('\xBA', ' ', '\xBA'));
        rows.push_back(fullRow('\xC8', '\xCD', '\xBC'));
    } else {
        rows.insert(rows.end(), 10, pane); // rows 9 to 18
        rows.push_back(frameRow('\xC8', '\xCD', '\xCF', '\xBC'));
    }
    return rows;
}

// The rows include their margin and blank cells, so drawing the frame wipes whatever stands in the
// panes; menu and panel must come after it.
void drawFrame(Shell& shell) {
    platform::ConsoleServices& console = shell.console;
    console.setColour(platform::Colour::Brown, platform::Colour::Black);
    console.moveCursor(frameTop, 1);
    for (const std::string& row : frameRows(shell.profile.frame)) {
        console.printText(row);
        console.newLine();
    }
}

void drawMenu(Shell& shell) {
    platform::ConsoleServices& console = shell.console;
    console.setColour(platform::Colour::Yellow, platform::Colour::Red);
    // Row 6 is the middle of the three heading rows, in line with the panel's heading.
    console.moveCursor(6, 15);
    console.printText(" Main menu ");
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    for (int option = 1; option <= optionCount; ++option) {
        console.moveCursor(itemRow(option), itemColumn);
        console.printText(menuItem(shell, option));
    }
}

// Shows the settings as they stand at the moment of drawing; later changes go through
// redrawStatusLine. The calculator adds its own lines last, with light grey on black already set.
void drawStatusPanel(Shell& shell) {
    platform::ConsoleServices& console = shell.console;
    console.setColour(platform::Colour::Yellow, platform::Colour::Red);
    console.moveCursor(6, statusColumn);
    console.printText(" Selected option ");
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    console.moveCursor(directionRow, statusColumn);
    console.printText(shell.directionText());
    console.moveCursor(hardCopyRow, statusColumn);
    console.printText(hardCopyText(shell));
    console.moveCursor(scaleRow, statusColumn);
    console.printText(shell.scale().text);
    shell.calculator.drawProgramStatus(shell);
}

// The state's notice on row 22, once: the next drawing of the main screen has a blank row.
void showNotice(Shell& shell) {
    // A reference, so that the clear below empties the state itself and the notice is shown a
    // single time.
    std::string& notice = shell.state.notice;
    if (notice.empty()) return;
    platform::ConsoleServices& console = shell.console;
    console.setColour(platform::Colour::Yellow, platform::Colour::Black);
    // Text beyond 79 characters is cut, which keeps the notice on its row.
    writeField(console, noticeRow, 1, 79, notice.substr(0, 79));
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    notice.clear();
}

} // namespace

void showOptionDescription(Shell& shell, std::string_view text) {
    platform::ConsoleServices& console = shell.console;
    // The old text goes first, since a shorter description would leave the tail of a longer one.
    blankField(console, 23, 1, 80);
    console.moveCursor(23, itemColumn);
    console.printText(text);
    console.newLine();
}

void clearEntryRow(Shell& shell) {
    blankField(shell.console, 24, 1, 80);
}

void redrawStatusLine(Shell& shell, int row, std::string_view text) {
    // The width matters when the new text is shorter: "enabled" written over "disabled" without
    // blanking would read "enabledd".
    writeField(shell.console, row, statusColumn, statusWidth, text);
}

// Later steps draw over earlier ones, so the order counts: the screen is cleared first, and the
// frame precedes the texts inside it. showPrintoutDestination blanks row 22 and so must precede
// showNotice; the other way round the notice would be wiped after it had been removed from the
// state.
void drawMainScreen(Shell& shell) {
    platform::ConsoleServices& console = shell.console;
    // The selection goes back to option 1 on each full drawing, to match the item highlighted and
    // described below.
    shell.state.currentOption = 1;
    console.clearScreen();
    shell.calculator.drawTitleBanner(shell);
    drawFrame(shell);
    drawMenu(shell);
    drawStatusPanel(shell);
    showPrintoutDestination(shell);
    console.moveCursor(itemRow(1), itemColumn);
    console.showCursor(true);
    highlightItem(shell, 1);
    showOptionDescription(shell, optionDescription(1));
    showNotice(shell);
}

} // namespace shell
