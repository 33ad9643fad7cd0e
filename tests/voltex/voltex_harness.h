/*
 * Drives the calculator's menu, headings and result lines on a headless console, so that a test
 * can queue keys or set state and read rows back as text. The shell is built on the same
 * calculator whose state the voltex reference names, so a setting made directly by a test shows in
 * the next heading, result line or menu run.
 */
#pragma once
// The thermocouple calculator's screens on the headless console.
#include "shell/services.h"
#include "testing/headless.h"
#include "voltex/screens.h"
#include "voltex/voltex_calculator.h"

#include <string>

namespace voltex::test {

struct VoltexHarness {
    explicit VoltexHarness(std::filesystem::path dataFolder = ".")
        : headless(std::move(dataFolder)), shell(headless.console, calculator, voltexProfile()) {
        shell::registerErrorHandler(shell);
    }

    // Selects a type by its letter.
    void selectType(char letter) {
        const ThermocoupleTypes& types = voltex.types();
        for (std::size_t i = 0; i < types.size(); ++i)
            if (types[i].letter[0] == letter) voltex.currentType = static_cast<int>(i);
    }

    // The heading for the current settings, then one result line written on row 12.
    std::string resultLine(double x) {
        showCalculationHeading(voltex, shell);
        headless.console.moveCursor(12, 1);
        if (shell.state.direction == shell::CalculationDirection::FromTemperature)
            temperatureToEmfLine(voltex, shell, x);
        else
            emfToTemperatureLine(voltex, shell, x);
        // A result can run past column 80, so both rows are joined before the blanks are cut. Two
        // blank rows give an empty string, because npos + 1 is 0.
        std::string r = headless.row(12) + headless.row(13);
        return r.substr(0, r.find_last_not_of(' ') + 1);
    }

    // Running out of queued keys ends the menu by an exception; catching it lets a test read the
    // screen as it stands, then queue more keys and run again.
    void runMenu() {
        try {
            shell::runMainMenu(shell);
        } catch (const platform::KeysExhausted&) {
        }
    }

    std::string text(int row, int column, int length) const {
        return headless.text(row, column, length);
    }

    // Declaration order matters: shell is built from headless and calculator, and voltex refers
    // into calculator.
    platform::HeadlessConsole headless;
    VoltexCalculator calculator;
    Voltex& voltex = calculator.state;
    shell::Shell shell;
};

inline std::string pad(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

} // namespace voltex::test
