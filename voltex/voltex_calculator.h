#pragma once
// The thermocouple calculator as the shell calls it: the type option and panel, the heading
// and the two result lines on its own state.
#include "shell/calculator.h"
#include "shell/calculator_profile.h"
#include "voltex/voltex.h"

namespace voltex {

class VoltexCalculator final : public shell::Calculator {
  public:
    void drawTitleBanner(shell::Shell& shell) override;
    void drawProgramStatus(shell::Shell& shell) override;
    void handleProgramOption(shell::Shell& shell, const platform::Key& key) override;
    void showHeading(shell::Shell& shell) override;
    void calculateFromTemperature(shell::Shell& shell, double x) override;
    void calculateToTemperature(shell::Shell& shell, double x) override;

    Voltex state;
};

// The texts, layout and entry choices of this calculator.
shell::CalculatorProfile voltexProfile();

} // namespace voltex
