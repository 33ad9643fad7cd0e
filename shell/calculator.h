#pragma once
// The calculator program as the shell sees it: the calls through which the shell hands the
// program its part of the main screen, option 8, the heading and the result lines.
#include "platform/keys.h"

namespace shell {

struct Shell;

class Calculator {
  public:
    virtual ~Calculator() = default;

    virtual void drawTitleBanner(Shell& shell) = 0;   // rows 1 to 3 of the main screen
    virtual void drawProgramStatus(Shell& shell) = 0; // its lines of the status panel
    // Option 8: called for every key while the option is highlighted.
    virtual void handleProgramOption(Shell& shell, const platform::Key& key) = 0;
    virtual void showHeading(Shell& shell) = 0; // at the start of every calculation
    // One result line each; x is a temperature in the selected scale, or the sensor quantity.
    virtual void calculateFromTemperature(Shell& shell, double x) = 0;
    virtual void calculateToTemperature(Shell& shell, double x) = 0;
};

} // namespace shell
