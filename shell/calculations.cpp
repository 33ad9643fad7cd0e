// Manual and automatic block calculations: headings, entry, and one program call per value.
#include "shell/calculations.h"

#include "platform/numbers.h"
#include "shell/main_screen.h"
#include "shell/menu_items.h"
#include "shell/number_entry.h"

#include <string>

namespace shell {

namespace {

namespace keys = platform::keys;

constexpr const char* underline = "~~~~~~~~~~~~~~~~~~~";
constexpr const char* pressEsc = "              ***   Press Esc key to return to menu   ***";
constexpr const char* stalledNote =
    "              ***   The step no longer changes the value: table ended   ***";

enum class TableKind { Manual, Block };

void calculate(Shell& shell, double value) {
    if (shell.state.direction == CalculationDirection::FromTemperature)
        shell.calculator.calculateFromTemperature(shell, value);
    else
        shell.calculator.calculateToTemperature(shell, value);
}

void showColumnHeadings(Shell& shell, TableKind kind) {
    platform::ConsoleServices& console = shell.console;
    if (kind == TableKind::Block) {
        console.newLine();
        console.newLine();
    }
    console.tabTo(20);
    console.printText(inputName(shell));
    console.tabTo(50);
    console.printText(outputName(shell));
    console.newLine();
    console.tabTo(19);
    console.printText(underline);
    console.tabTo(49);
    console.printText(underline);
    console.newLine();
    if (!shell.hardCopyOn()) return;
    const CalculatorProfile& p = shell.profile;
    console.printer().newLine();
    if (kind == TableKind::Block) console.printer().newLine();
    console.printer().tab(p.paperInputColumn);
    console.printer().text(inputName(shell));
    console.printer().tab(p.paperResultColumn);
    console.printer().text(outputName(shell));
    console.printer().newLine();
    const auto& columns =
        kind == TableKind::Block ? p.blockUnderlineColumns : p.manualUnderlineColumns;
    console.printer().tab(columns.first);
    console.printer().text(underline);
    console.printer().tab(columns.second);
    console.printer().text(underline);
    console.printer().newLine();
}

double readParameter(Shell& shell, const char* prompt) {
    shell.console.newLine();
    return parseEngineeringNumber(shell,
                                  platform::readField(shell.console.readLine(prompt, true, true)));
}

bool isStep(double step) {
    return step > 0 || step < 0;
} // neither 0 nor NaN

const std::string& inputUnitText(const Shell& shell) {
    return shell.state.direction == CalculationDirection::FromTemperature
               ? shell.scale().text
               : shell.profile.quantityUnit;
}

void showBlockSummary(Shell& shell, const BlockParameters& b) {
    platform::ConsoleServices& console = shell.console;
    const std::string& unit = inputUnitText(shell);
    console.printText("From ");
    console.printNumber(b.start);
    console.printText(unit);
    console.printText(" to ");
    console.printNumber(b.end);
    console.printText(unit);
    console.printText(" in intervals of ");
    console.printNumber(b.step);
    console.printText(unit);
    console.newLine();
}

// Y: true, N: false; other keys are ignored.
bool confirmed(platform::ConsoleServices& console) {
    console.printText("OK ? (Y/N)");
    for (;;) {
        const platform::Key key = console.waitKey();
        if (key.isCharAnyCase('y')) return true;
        if (key.isCharAnyCase('n')) return false;
    }
}

void waitForEsc(Shell& shell) {
    while (shell.console.waitKey() != keys::Esc) {
    }
    shell.state.lastKey = {};
}

} // namespace

bool runManualCalculation(Shell& shell, const platform::Key& key) {
    showOptionDescription(shell, optionDescription(3));
    if (key != keys::Return) return false;
    shell.calculator.showHeading(shell);
    showEntryPrompt(shell);
    showColumnHeadings(shell, TableKind::Manual);
    for (;;) {
        const std::string text = readEntryLine(shell);
        shell.state.lastEntry = text;
        if (text.empty()) return true;
        calculate(shell, parseEngineeringNumber(shell, text));
    }
}

BlockParameters readBlockParameters(Shell& shell) {
    for (;;) {
        BlockParameters b;
        b.start = readParameter(shell, "   Start point");
        b.end = readParameter(shell, "   End point");
        do b.step = readParameter(shell, "   Step interval");
        while (!isStep(b.step));
        for (int i = 0; i < shell.profile.newLinesBeforeBlockSummary; ++i) shell.console.newLine();
        showBlockSummary(shell, b);
        if (confirmed(shell.console)) return b;
    }
}

void runBlockTable(Shell& shell, const BlockParameters& b) {
    const bool rising = b.step > 0;
    double value = b.start;
    while (rising ? value <= b.end : value >= b.end) {
        calculate(shell, value);
        const double next = value + b.step;
        if (next == value) {
            shell.console.printText(stalledNote);
            shell.console.newLine();
            return;
        }
        value = next;
    }
}

bool runBlockCalculation(Shell& shell, const platform::Key& key) {
    showOptionDescription(shell, optionDescription(4));
    if (key != keys::Return) return false;
    shell.calculator.showHeading(shell);
    const BlockParameters parameters = readBlockParameters(shell);
    showColumnHeadings(shell, TableKind::Block);
    runBlockTable(shell, parameters);
    shell.console.printText(pressEsc);
    shell.console.newLine();
    waitForEsc(shell);
    return true;
}

} // namespace shell
