/*
 * Connects the shell's calculator interface to the thermocouple functions. Each override passes on
 * the one state member, so a type or standard chosen through the option key is what the next
 * heading and result lines use. The profile is separate from that state and holds only fixed
 * texts, layout and entry choices.
 */
#include "voltex/voltex_calculator.h"

#include "shell/temperature_scale.h"
#include "voltex/screens.h"

namespace voltex {

void VoltexCalculator::drawTitleBanner(shell::Shell& shell) {
    // The namespace qualifier is needed: a plain drawTitleBanner(shell) would find this member
    // first and call itself without end.
    voltex::drawTitleBanner(shell);
}

void VoltexCalculator::drawProgramStatus(shell::Shell& shell) {
    showTypePanel(state, shell);
}

void VoltexCalculator::handleProgramOption(shell::Shell& shell, const platform::Key& key) {
    handleTypeKey(state, shell, key);
}

void VoltexCalculator::showHeading(shell::Shell& shell) {
    showCalculationHeading(state, shell);
}

void VoltexCalculator::calculateFromTemperature(shell::Shell& shell, double x) {
    temperatureToEmfLine(state, shell, x);
}

void VoltexCalculator::calculateToTemperature(shell::Shell& shell, double x) {
    emfToTemperatureLine(state, shell, x);
}

shell::CalculatorProfile voltexProfile() {
    shell::CalculatorProfile p;
    p.menuItem8 = std::string("8 Select thermocouple type");
    // Both texts are padded to 26 characters, so they cover the same width when one replaces the
    // other.
    p.directionTexts = {"Temperature to Voltage    ", "Voltage     to Temperature"};
    p.quantityUnit = std::string("V");
    // The command line picks from this list by scaleIndex, so the order of the scales matters.
    p.scales = shell::standardScales({"C", "F", "K", "R"}, shell::rankineConversion());
    p.frame = shell::FrameVariant::WithLowerPanel;
    p.paperInputColumn = 20;
    p.paperResultColumn = 50;
    p.manualUnderlineColumns = {19, 49};
    p.blockUnderlineColumns = {19, 46};
    p.newLinesBeforeBlockSummary = 2;
    p.entryPrompt = shell::EntryPromptVariant::WithSuffixHint;
    p.exaSuffixOnEntry = false;
    p.displayPrefixCount = 10;
    p.helpFilePrefix = std::string("vtx");
    p.printableHelpFile = std::string("voltex.txt");
    return p;
}

} // namespace voltex
