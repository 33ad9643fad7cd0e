// Start-up: the title banner and the main menu.
#include "shell/services.h"
#include "voltex/remembered.h"
#include "voltex/screens.h"
#include "voltex/version.h"
#include "voltex/voltex_calculator.h"

#include <string>

namespace voltex {

namespace {

constexpr const char* programName = "  VOLTEX  ";
constexpr const char* credit = " Voltex Team  "; // 14 characters
constexpr const char* displayName = "Voltex Desk";
constexpr const char* ruleText = " Thermocouple Calculation ";

std::string ruleHalf() {
    // Each half is 22 characters, so the rule with its margin of 3 and the 26 of ruleText takes 73
    // columns.
    return "\xC6" + std::string(20, '\xCD') + "\xB5";
}

} // namespace

void drawTitleBanner(shell::Shell& shell) {
    shell::openTitleBanner(shell, 3, 34, displayName);
    platform::ConsoleServices& console = shell.console;
    console.moveCursor(2, 1);
    console.printText("   " + ruleHalf() + ruleText + ruleHalf());
    console.newLine();
    console.setColour(platform::Colour::Black, platform::Colour::Brown);
    console.moveCursor(3, 20);
    console.printText(std::string(programName) + versionLabel + credit);
    console.newLine();
}

void runVoltex(platform::ConsoleServices& console, const Voltex& start,
               const shell::ShellState& settings, const shell::SettingsPlace& place) {
    // Declared before the shell that is built on it, so it is destroyed after the shell when the
    // exit exception unwinds this function.
    VoltexCalculator calculator;
    calculator.state = start;
    shell::Shell shell(console, calculator, voltexProfile());
    // Registered ahead of the first drawing, so the handler is in place for the whole start-up.
    shell::registerErrorHandler(shell);
    console.clearScreen();
    drawTitleBanner(shell);
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    console.moveCursor(4, 1);
    console.printText("Reading constants");
    console.present();
    // The given settings replace the shell's initial state only after the title is drawn and
    // before the menu starts.
    shell.state = settings;
    // The lambda holds the calculator by reference, so the lines come from its state at the moment
    // of the call and include changes made in the menu, not from start.
    shell::runMainMenuRemembering(shell, place,
                                  [&calculator] { return rememberedLines(calculator.state); });
}

} // namespace voltex
