#pragma once
// The resistance thermometer calculator as the shell calls it: the nominal resistance option
// and panel line, the heading and the two result lines on its model.
#include "ohmtrak/prt_model.h"
#include "shell/calculator.h"

namespace ohmtrak {

class OhmtrakCalculator final : public shell::Calculator {
  public:
    void drawTitleBanner(shell::Shell& shell) override;
    void drawProgramStatus(shell::Shell& shell) override;
    void handleProgramOption(shell::Shell& shell, const platform::Key& key) override;
    void showHeading(shell::Shell& shell) override;
    void calculateFromTemperature(shell::Shell& shell, double x) override;
    void calculateToTemperature(shell::Shell& shell, double x) override;

    PrtModel model; // a Pt100 with the program's own coefficients and range
};

} // namespace ohmtrak
