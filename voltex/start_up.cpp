// Start-up: the title banner, the profile of this calculator, and the main menu.
#include "shell/services.h"
#include "voltex/screens.h"

#include <string>

namespace voltex {

namespace {

constexpr const char* programName = "  VOLTEX  ";
constexpr const char* version = "1:4 25-2-91";
constexpr const char* credit = " Voltex Team  "; // 14 characters
constexpr const char* displayName = "Voltex Desk";
constexpr const char* ruleText = " Thermocouple Calculation ";

std::string ruleHalf() {
    return "\xC6" + std::string(20, '\xCD') + "\xB5";
}

} // namespace

void drawTitleBanner(shell::Shell& shell) {
    shell::openTitleBanner(shell, 3, 34, displayName);
    platform::ConsoleServices& console = shell.console;
    console.moveCursor(2, 1);
    console.printText("   " + ruleHalf() + ruleText + ruleHalf());
    console.newLine();
    console.setColour(0, 6);
    console.moveCursor(3, 20);
    console.printText(std::string(programName) + version + credit);
    console.newLine();
}

shell::CalculatorProfile voltexProfile(Voltex& voltex) {
    shell::CalculatorProfile p;
    p.menuItem8 = std::string("8 Select thermocouple type");
    p.directionTexts = {"Temperature to Voltage    ", "Voltage     to Temperature"};
    p.quantityUnit = std::string("V");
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
    p.drawTitleBanner = drawTitleBanner;
    p.drawProgramStatus = [&voltex](shell::Shell& s) { showTypePanel(voltex, s); };
    p.handleProgramOption = [&voltex](shell::Shell& s, const platform::Key& key) {
        handleTypeKey(voltex, s, key);
    };
    p.showHeading = [&voltex](shell::Shell& s) { showCalculationHeading(voltex, s); };
    p.calculateFromTemperature = [&voltex](shell::Shell& s, double x) {
        temperatureToEmfLine(voltex, s, x);
    };
    p.calculateToTemperature = [&voltex](shell::Shell& s, double x) {
        emfToTemperatureLine(voltex, s, x);
    };
    return p;
}

void runVoltex(platform::ConsoleServices& console) {
    Voltex voltex;
    shell::Shell shell(console, voltexProfile(voltex));
    shell::registerErrorHandler(shell);
    console.clearScreen();
    drawTitleBanner(shell);
    console.setColour(7, 0);
    console.moveCursor(4, 1);
    console.printText("Reading constants");
    console.present();
    shell.state = shell::ShellState{};
    shell::runMainMenu(shell);
}

} // namespace voltex
