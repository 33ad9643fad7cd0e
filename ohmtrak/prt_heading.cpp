/*
 * Writes the heading in two stages. The title block is drawn twice by separate code, once on the
 * console and once on the printer when hard copy is on, because its layout differs between them.
 * The set line and the range then go through the shell's echo functions, which serve screen and
 * paper in one pass. The paper's title block must therefore be printed before the first echoed
 * line.
 */
#include "ohmtrak/prt_heading.h"

#include "ohmtrak/resistance_display.h"
#include "ohmtrak/set_text.h"
#include "ohmtrak/texts.h"
#include "platform/numbers.h"
#include "shell/echo_output.h"
#include "shell/float_range.h"
#include "shell/heading_band.h"
#include "shell/number_display.h"
#include "shell/scales.h"

#include <string>

namespace ohmtrak {

namespace {

constexpr int headingColumn = 6;

std::string directionLine(const shell::Shell& shell) {
    return shell.directionText() + std::string(texts::calculationSuffix);
}

// For 100 ohms the line begins "+100.000", with the ohm sign that opens the suffix directly after
// it.
std::string thermometerLine(const PrtModel& model) {
    return nominalText(model) + std::string(texts::thermometerSuffix);
}

std::string scaleLine(const shell::Shell& shell) {
    return std::string(texts::temperaturesIn) + shell.scale().text;
}

void writeTitleBlock(shell::Shell& shell, const PrtModel& model) {
    shell::openHeadingBand(shell, 2);
    platform::ConsoleServices& console = shell.console;
    console.moveCursor(2, headingColumn);
    console.printText(directionLine(shell));
    console.newLine();
    console.tabTo(headingColumn);
    console.printText(thermometerLine(model));
    console.newLine();
    // The two lines above keep the colours in force since the band was opened; the scale line and
    // what follows it are light grey on black.
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    console.tabTo(headingColumn);
    console.printText(scaleLine(shell));
    console.newLine();
}

// On paper the first two lines start in column 1, the third in column 6.
void printTitleBlock(shell::Shell& shell, const PrtModel& model) {
    platform::ConsoleServices& console = shell.console;
    console.printer().text(directionLine(shell));
    console.printer().newLine();
    console.printer().text(thermometerLine(model));
    console.printer().newLine();
    console.printer().tab(headingColumn);
    console.printer().text(scaleLine(shell));
    console.printer().newLine();
}

// One end of the range: the temperature in the selected scale and its resistance.
void writeRangeEnd(shell::Shell& shell, const PrtModel& model, float t) {
    // t stays in Celsius throughout: only the printed field is converted to the selected scale,
    // while the resistance is computed from t itself.
    shell::printTemperatureField(shell, shell::celsiusToScale(shell, t));
    shell::echoText(shell, " (");
    printResistanceField(shell, model, resistanceFromTemperature(model, t));
    shell::echoText(shell, ")");
    shell::echoNewLine(shell);
}

// A set other than the program's own is named with its coefficients in the row that is
// otherwise left empty above the range.
void writeSetLine(shell::Shell& shell, const PrtModel& model) {
    // Returning here writes nothing and does not end the row; showPrtHeading ends it in either
    // case, so the range starts on the same row whether or not a set is named.
    if (isOwnSet(model.coefficients)) return;
    shell::echoTab(shell, headingColumn, headingColumn);
    shell::echoText(shell, coefficientsLine(model.coefficients));
}

} // namespace

void showPrtHeading(shell::Shell& shell, const PrtModel& model) {
    writeTitleBlock(shell, model);
    if (shell.hardCopyOn()) printTitleBlock(shell, model);
    writeSetLine(shell, model);
    shell::echoNewLine(shell);
    shell::echoTab(shell, headingColumn, headingColumn);
    shell::echoText(shell, texts::validInputRange);
    writeRangeEnd(shell, model, model.lowestTemperature);
    shell::echoTab(shell, headingColumn, headingColumn);
    shell::echoText(shell, "to");
    writeRangeEnd(shell, model, model.highestTemperature);
}

} // namespace ohmtrak
