#include "ohmtrak/start_up.h"

#include "ohmtrak/ohmtrak_calculator.h"
#include "ohmtrak/profile.h"
#include "shell/hard_copy.h"
#include "shell/main_menu.h"

namespace ohmtrak {

void runOhmtrak(platform::ConsoleServices& console, const PrtModel& model,
                const shell::ShellState& settings) {
    OhmtrakCalculator calculator;
    calculator.model = model;
    shell::Shell shell(console, calculator, makeProfile());
    shell.state = settings;
    shell::registerErrorHandler(shell);
    console.setColour(platform::Colour::LightGrey, platform::Colour::Black);
    shell::runMainMenu(shell);
}

} // namespace ohmtrak
