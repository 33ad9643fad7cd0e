/*
 * Draws the banner and the thermometer's lines of the main screen, and rewrites those lines in
 * place when the model changes. A full drawing goes through drawProgramStatus, which calls
 * showSetStatus only for a set that is not the program's own. After a change, showNewNominal and
 * showSetStatus each renew their own rows from the model, so the model must be updated before they
 * are called.
 */
#include "ohmtrak/main_screen.h"

#include "ohmtrak/resistance_display.h"
#include "ohmtrak/set_text.h"
#include "ohmtrak/texts.h"
#include "ohmtrak/version.h"
#include "shell/main_screen.h"
#include "shell/screen_field.h"
#include "shell/title_banner.h"

#include <string>

namespace ohmtrak {

namespace {

std::string bannerRule() {
    return std::string("\xC6") + std::string(24, '\xCD') + "\xB5";
}

constexpr int nominalRow = 17;
constexpr int setNameRow = 18;
constexpr int setNameColumn = 46;
// Columns 46 to 72.
constexpr int setNameWidth = 27; // up to the panel's right edge
constexpr int setValuesRow = 20;
constexpr int setValuesColumn = 12;

} // namespace

void drawTitleBanner(shell::Shell& shell) {
    shell::openTitleBanner(shell, 1, 36, texts::displayName);
    platform::ConsoleServices& console = shell.console;
    const std::string rule = bannerRule();
    console.printText("    " + rule + std::string(texts::bannerTitle) + rule + "    ");
    console.newLine();
    console.setColour(platform::Colour::Black, platform::Colour::Brown);
    console.printText(std::string(18, ' ') + std::string(texts::programTitle) + " version " +
                      std::string(versionLabel) + std::string(texts::authorCredit));
    console.newLine();
}

void drawProgramStatus(shell::Shell& shell, const PrtModel& model) {
    shell.console.moveCursor(nominalRow, setNameColumn);
    shell.console.printText(nominalText(model) + " " + std::string(texts::ohm));
    // The comparison is by values, so a set with another name but the program's own A, B and C
    // shows nothing. Skipping the call leaves rows 18 and 20 as they are, which is enough on a
    // newly drawn screen.
    if (!isOwnSet(model.coefficients)) showSetStatus(shell, model);
}

void showNewNominal(shell::Shell& shell, const PrtModel& model) {
    shell::redrawStatusLine(shell, nominalRow, nominalText(model) + std::string(texts::ohm));
}

void showSetStatus(shell::Shell& shell, const PrtModel& model) {
    platform::ConsoleServices& console = shell.console;
    // Both colours are saved because the fields below are written in light grey on black.
    const platform::Foreground foreground = console.foreground();
    const platform::Colour background = console.background();
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    // Both rows are blanked whatever the set is: on a return to the program's own set nothing is
    // written afterwards, and the old name and values would otherwise stay.
    shell::blankField(console, setNameRow, setNameColumn, setNameWidth);
    shell::blankField(console, setValuesRow, 1, 80);
    if (!isOwnSet(model.coefficients)) {
        shell::writeField(console, setNameRow, setNameColumn, setNameWidth,
                          std::string(model.coefficients.name) + std::string(texts::setSuffix));
        shell::writeField(console, setValuesRow, setValuesColumn, 80 - setValuesColumn,
                          abcText(model.coefficients.values));
    }
    console.setColour(foreground, background); // as the caller had them
}

} // namespace ohmtrak
