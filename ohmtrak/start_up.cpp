/*
 * Builds the calculator and its shell as locals that live as long as the menu runs, and applies
 * the starting model and settings before the menu opens. The callback holds the calculator by
 * reference, so it yields the thermometer as it stands when called, not as it started.
 */
#include "ohmtrak/start_up.h"

#include "ohmtrak/ohmtrak_calculator.h"
#include "ohmtrak/profile.h"
#include "ohmtrak/remembered.h"
#include "shell/hard_copy.h"

namespace ohmtrak {

void runOhmtrak(platform::ConsoleServices& console, const PrtModel& model,
                const shell::ShellState& settings, const shell::SettingsPlace& place) {
    OhmtrakCalculator calculator;
    calculator.model = model;
    shell::Shell shell(console, calculator, makeProfile());
    shell.state = settings;
    shell::registerErrorHandler(shell);
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    shell::runMainMenuRemembering(shell, place,
                                  [&calculator] { return rememberedLines(calculator.model); });
}

} // namespace ohmtrak
