/*
 * Takes calibration points from the keyboard, fits a coefficient set to them and puts the fitted
 * R0 and set into the caller's model. The heading is drawn first, then readPoints collects the
 * points, and the outcome is written under them. A refusal can come from the fit or from the model
 * when it is given the result, and both end in the same kind of message. The residuals go back
 * onto the rows where their points were typed, so the row numbering in readPoints and showFit must
 * agree.
 */
#include "ohmtrak/fit_screen.h"

#include "ohmtrak/coefficient_fit.h"
#include "ohmtrak/resistance_display.h"
#include "ohmtrak/set_text.h"
#include "ohmtrak/texts.h"
#include "ohmtrak/thermometer_settings.h"
#include "platform/numbers.h"
#include "shell/heading_band.h"
#include "shell/number_entry.h"
#include "shell/screen_field.h"

#include <string>
#include <vector>

namespace ohmtrak {

namespace {

constexpr int column = 6;
constexpr int firstPointRow = 7;
constexpr int residualColumn = 44;
// Ten points fill rows 7 to 16, so this is row 18, with one row left empty between; it moves down
// with mostFitPoints.
constexpr int outcomeRow = firstPointRow + mostFitPoints + 1;
constexpr int entryColumn = 10; // after "nn  "
// Comes to 44 - 2 - 12 = 30 characters, the limit handed to readLine to keep typing clear of the
// residual column.
constexpr std::size_t entryRoom = residualColumn - 2 - (entryColumn + 2);

void writeHeading(shell::Shell& shell) {
    shell::openHeadingBand(shell, 2);
    platform::ConsoleServices& console = shell.console;
    console.moveCursor(2, column);
    console.printText("Coefficients fitted to calibration points.");
    console.moveCursor(3, column);
    // The literal is closed after the degree sign because C is itself a hexadecimal digit and
    // would be read as part of the escape.
    console.printText("From 2 to 10 points: temperature in \xF8"
                      "C, resistance in \xEA.");
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    console.moveCursor(5, column);
    console.printText("Enter t,R (eg 100,138.5055); Return alone ends the points.");
    console.moveCursor(6, residualColumn);
    console.printText("Residual");
}

void markRefused(platform::ConsoleServices& console, int row) {
    console.moveCursor(row, residualColumn);
    console.setColour(platform::blinking(platform::Colour::Black), platform::Colour::White);
    console.printText(shell::invalidInputText);
    // The next writes on the row do not set a colour themselves, so the blinking one must not be
    // left on.
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
}

// One point per row; a line that is not two plain numbers is asked again on the same row.
std::vector<CalibrationPoint> readPoints(platform::ConsoleServices& console) {
    std::vector<CalibrationPoint> points;
    while (static_cast<int>(points.size()) < mostFitPoints) {
        // A refused line adds no point, so the next pass arrives at the same row and number again.
        const int row = firstPointRow + static_cast<int>(points.size());
        shell::writeField(console, row, column, entryColumn - column,
                          std::to_string(points.size() + 1));
        console.moveCursor(row, entryColumn);
        const std::string line = console.readLine("", true, false, entryRoom);
        // Return on the very first row gives an empty list, which the fit then refuses for its
        // count.
        if (line.empty()) break;
        const auto numbers = parseNumberList(line);
        // Only the form of the line is checked here; range and repeated temperatures are left to
        // the fit, which refuses the points as a whole.
        if (!numbers || numbers->size() != 2) {
            markRefused(console, row);
            // Blanks columns 10 to 42 only, so the refusal mark from column 44 stays visible while
            // the row is typed again.
            shell::blankField(console, row, entryColumn, residualColumn - 1 - entryColumn);
            continue;
        }
        // Clears a mark left by an earlier refused line on this row.
        shell::blankField(console, row, residualColumn, 80 - residualColumn);
        points.push_back({(*numbers)[0], (*numbers)[1]});
    }
    return points;
}

std::string residualText(const PointResidual& r) {
    return platform::formatNumber("+###.####", r.ohms) + " " + std::string(texts::ohm) + "  " +
           platform::formatNumber("+###.####", r.celsius) +
           " \xF8"
           "C";
}

// With two points, both above 0 degC, both parts apply and the note is 59 characters long, within
// the 74 its field has.
std::string noteText(const CoefficientFit& fit) {
    std::string note = fit.cFitted ? "C fitted below 0 \xF8"
                                     "C"
                                   : "C kept from the set before";
    if (fit.deltaKept) note += "; delta kept from the set before";
    return note + ".";
}

// Needs the model after setThermometer has accepted the fit: R0 and A, B, C are read from the
// model, the residuals and the note from the fit.
void showFit(platform::ConsoleServices& console, const CoefficientFit& fit, const PrtModel& model) {
    for (std::size_t i = 0; i < fit.residuals.size(); ++i)
        shell::writeField(console, firstPointRow + static_cast<int>(i), residualColumn,
                          80 - residualColumn, residualText(fit.residuals[i]));
    shell::writeField(console, outcomeRow, column, 80 - column,
                      "R0 " + nominalText(model) + " " + std::string(texts::ohm) + "  " +
                          abcText(model.coefficients.values));
    shell::writeField(console, outcomeRow + 1, column, 80 - column, noteText(fit));
}

void showRefusal(platform::ConsoleServices& console, std::string_view reason) {
    shell::writeField(console, outcomeRow, column, 80 - column, reason);
    shell::writeField(console, outcomeRow + 1, column, 80 - column,
                      "The coefficients in use are kept.");
}

} // namespace

void runFitScreen(shell::Shell& shell, PrtModel& model) {
    writeHeading(shell);
    platform::ConsoleServices& console = shell.console;
    const std::vector<CalibrationPoint> points = readPoints(console);
    // The set in use goes in as the previous one, since the fit takes delta or C from it where the
    // points cannot give them.
    const FitOutcome outcome = fitCoefficients(points, model.coefficients.values,
                                               model.lowestTemperature, model.highestTemperature);
    if (const auto* refusal = std::get_if<FitRefusal>(&outcome)) {
        showRefusal(console, fitRefusalText(*refusal));
    } else {
        const CoefficientFit& fit = std::get<CoefficientFit>(outcome);
        // An empty result means the model took the values; otherwise it holds the reason, shown in
        // place of the fit.
        if (const auto refused =
                setThermometer(model, fit.nominalResistance, fittedSet(fit.coefficients)))
            showRefusal(console, *refused);
        else
            showFit(console, fit, model);
    }
    shell::writeField(console, outcomeRow + 3, column, 80 - column,
                      "Press any key for the main menu.");
    console.waitKey();
}

} // namespace ohmtrak
