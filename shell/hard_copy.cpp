// The error handler: a printer that does not take output gets the dialog with retry; any other
// error ends the program with its number.
#include "shell/hard_copy.h"

#include <array>

namespace shell {

namespace {

namespace keys = platform::keys;

constexpr std::array<const char*, 3> printerDialog = {
    "Your printer is not responding as it should.",
    "Please check the paper,connections etc and ensure that it is ON LINE.",
    "Press R to try again, or Esc to return to main menu."};
constexpr int fatalExitStatus = 1;

// Returns for R (the failed piece is then retried); Esc abandons the work for the main menu,
// and with it what the printer had not yet taken, so that the next print-out starts whole.
// Under the three lines a fourth names the destination and what happened to it.
void runPrinterDialog(Shell& shell, const platform::PrinterFault& fault) {
    platform::ConsoleServices& console = shell.console;
    for (;;) {
        for (const char* line : printerDialog) {
            console.printText(line);
            console.newLine();
        }
        if (!fault.reason.empty()) {
            console.printText(fault.reason);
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

void handleRunTimeError(Shell& shell, const platform::RunTimeError& error) {
    if (const auto* fault = std::get_if<platform::PrinterFault>(&error)) {
        runPrinterDialog(shell, *fault);
        return;
    }
    endWithErrorNumber(shell, std::get<platform::NumberedError>(error).number);
}

void registerErrorHandler(Shell& shell) {
    shell.console.registerErrorHandler(
        [&shell](platform::ConsoleServices&, const platform::RunTimeError& error) {
            handleRunTimeError(shell, error);
        });
}

} // namespace shell
