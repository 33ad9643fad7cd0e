#pragma once
// The shell's context: the console, the settings, the program and its profile. The program's
// calls receive it, and every shell service takes it.
#include "platform/console.h"
#include "shell/calculator.h"
#include "shell/calculator_profile.h"
#include "shell/shell_state.h"

namespace shell {

struct Shell {
    // The program must outlive the shell.
    Shell(platform::ConsoleServices& consoleServices, Calculator& program,
          CalculatorProfile calculatorProfile)
        : console(consoleServices), calculator(program), profile(std::move(calculatorProfile)) {}
    platform::ConsoleServices& console;
    Calculator& calculator;
    CalculatorProfile profile;
    ShellState state;

    bool hardCopyOn() const { return state.hardCopy; }
    const TemperatureScale& scale() const { return profile.scales.at(state.scaleIndex); }
    const std::string& directionText() const {
        return profile.directionTexts.at(static_cast<int>(state.direction));
    }
};

// Thrown to abandon the work in progress and go back to the main menu, which runMainMenu
// catches and answers by drawing the main screen anew.
struct BackToMainMenu {};

// The two halves of a direction text: the input and the output quantity's names, 11 characters.
std::string inputName(const Shell& shell);
std::string outputName(const Shell& shell);

} // namespace shell
