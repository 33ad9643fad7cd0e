#pragma once
// ohmtrak's profile and calculator on the headless console, for the screen and line tests.
#include "ohmtrak/ohmtrak_calculator.h"
#include "ohmtrak/profile.h"
#include "ohmtrak/prt_model.h"
#include "shell/shell.h"
#include "testing/headless.h"

#include <gtest/gtest.h>

#include <string>

namespace ohmtrak {

inline const std::string ohmSign = "\xEA";

class OhmtrakTest : public ::testing::Test {
  protected:
    platform::HeadlessConsole hc;
    OhmtrakCalculator calculator;
    PrtModel& model = calculator.model;
    shell::Shell shell{hc.console, calculator, makeProfile()};

    // The row's text from column c to the last non-blank character.
    std::string textFrom(int r, int c) const {
        std::string text = hc.text(r, c, 81 - c);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    void selectScale(int index) { shell.state.scaleIndex = index; }
    void hardCopyOn() { shell.state.hardCopy = 1; }
};

} // namespace ohmtrak
