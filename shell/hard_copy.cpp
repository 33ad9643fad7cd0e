// The error handler: a printer that does not take output gets the dialog with retry; any other
// error ends the program with its number.
#include "shell/hard_copy.h"

#include <algorithm>
#include <array>
#include <string>

namespace shell {

namespace {

namespace keys = platform::keys;

constexpr std::array<int, 5> printerErrorNumbers = {24, 25, 27, 57, 68};
constexpr std::array<const char*, 3> printerDialog = {
    "Your printer is not responding as it should.",
    "Please check the paper,connections etc and ensure that it is ON LINE.",
    "Press R to try again, or Esc to return to main menu."};
constexpr int fatalExitStatus = 1;

bool isPrinterError(int number) {
    return std::find(printerErrorNumbers.begin(), printerErrorNumbers.end(), number) !=
           printerErrorNumbers.end();
}

// Returns for R (the failed piece is then retried); Esc abandons the work for the main menu,
// and with it what the printer had not yet taken, so that the next print-out starts whole.
// Under the three lines a fourth names the destination and what happened to it.
void runPrinterDialog(Shell& shell) {
    platform::ConsoleServices& console = shell.console;
    for (;;) {
        for (const char* line : printerDialog) {
            console.printText(line);
            console.newLine();
        }
        if (const std::string why = console.printer().port().failure(); !why.empty()) {
            console.printText(why);
            console.newLine();
        }
        const platform::Key key = console.waitKey();
        if (key.isCharAnyCase('r')) return;
        if (key == keys::Esc) {
            console.printer().abandon();
            shell.state.lastKey = {};
            throw BackToMainMenu{};
        }
    }
}

[[noreturn]] void endWithErrorNumber(Shell& shell, int number) {
    platform::ConsoleServices& console = shell.console;
    console.printText("Error No.");
    console.printNumber(number);
    console.newLine();
    shell.state.lastKey = {};
    while (console.waitKey() != keys::Esc) {
    }
    console.clearScreen();
    throw platform::ProgramExit{fatalExitStatus, 0};
}

} // namespace

void handleRunTimeError(Shell& shell, int lastError) {
    if (isPrinterError(lastError)) {
        runPrinterDialog(shell);
        return;
    }
    endWithErrorNumber(shell, lastError);
}

void registerErrorHandler(Shell& shell) {
    shell.console.registerErrorHandler([&shell](platform::ConsoleServices&, int lastError) {
        handleRunTimeError(shell, lastError);
    });
}

} // namespace shell
