#include "ohmtrak/main_screen.h"

#include "ohmtrak/texts.h"
#include "ohmtrak/version.h"
#include "platform/numbers.h"
#include "shell/float_range.h"
#include "shell/main_screen.h"
#include "shell/number_entry.h"
#include "shell/screen_field.h"
#include "shell/title_banner.h"

#include <cmath>
#include <string>

namespace ohmtrak {

namespace {

std::string bannerRule() {
    return std::string("\xC6") + std::string(24, '\xCD') + "\xB5";
}

std::string nominalText(const PrtModel& model) {
    return platform::formatNumber(texts::resistancePattern, model.nominalResistance);
}

// The option 8 dialog on rows 23 and 24, and the nominal resistance in the status panel.
constexpr int promptRow = 23;
constexpr int entryRow = 24;
constexpr int entryColumn = 14;
constexpr int statusRow = 17;
constexpr int statusColumn = 46;

// A value that no float can hold is refused and the nominal resistance stays as it was. The
// mark is for the screen only: option 8 is no calculation, so nothing of it goes to paper.
void showRefusedValue(platform::ConsoleServices& console) {
    console.moveCursor(entryRow, entryColumn);
    console.setColour(platform::blinking(platform::Colour::Black), platform::Colour::White);
    console.printText(shell::invalidInputText);
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
}

void showNewNominal(shell::Shell& shell, const PrtModel& model) {
    shell::redrawStatusLine(shell, statusRow, nominalText(model) + std::string(texts::ohm));
}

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
    shell.console.moveCursor(statusRow, statusColumn);
    shell.console.printText(nominalText(model) + " " + std::string(texts::ohm));
}

void changeNominalResistance(shell::Shell& shell, PrtModel& model, const platform::Key& key) {
    platform::ConsoleServices& console = shell.console;
    shell::showOptionDescription(shell, texts::nominalDescription);
    if (key != platform::keys::Return) return;
    shell::writeField(console, promptRow, 1, 80, texts::nominalPrompt);
    console.moveCursor(entryRow, entryColumn);
    const std::string field = platform::readField(console.readLine("", true, false));
    shell.state.lastEntry = field;
    shell::blankField(console, entryRow, 1, 80);
    if (field.empty()) {
        shell::showOptionDescription(shell, texts::nominalDescription);
        return;
    }
    const double value = std::abs(shell::parseEngineeringNumber(shell, field));
    if (!shell::fitsFloat(value)) {
        showRefusedValue(console);
        return;
    }
    model.nominalResistance = static_cast<float>(value);
    showNewNominal(shell, model);
}

} // namespace ohmtrak
