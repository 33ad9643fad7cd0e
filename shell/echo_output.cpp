/*
 * Sends each piece of output to the screen first and then, if hard copy is on, to the printer. The
 * switch is read anew for each piece, so paper output can begin or end mid-line.
 */
#include "shell/echo_output.h"

namespace shell {

namespace {
constexpr int inputFieldColumn = 20;
constexpr int resultFieldColumn = 50;
} // namespace

void echoText(Shell& shell, std::string_view text) {
    shell.console.printText(text);
    // An empty text never reaches the printer, though the screen call is still made.
    if (shell.hardCopyOn() && !text.empty()) shell.console.printer().text(text);
}

void echoNumber(Shell& shell, double value) {
    shell.console.printNumber(value);
    if (shell.hardCopyOn()) shell.console.printer().number(value);
}

void echoNewLine(Shell& shell) {
    shell.console.newLine();
    if (shell.hardCopyOn()) shell.console.printer().newLine();
}

void echoTab(Shell& shell, int screenColumn, int paperColumn) {
    shell.console.tabTo(screenColumn);
    if (shell.hardCopyOn()) shell.console.printer().tab(paperColumn);
}

void tabToInputField(Shell& shell) {
    echoTab(shell, inputFieldColumn, shell.profile.paperInputColumn);
}

void tabToResultField(Shell& shell) {
    echoTab(shell, resultFieldColumn, shell.profile.paperResultColumn);
}

} // namespace shell
