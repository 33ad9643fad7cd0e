#include "ohmtrak/start_up.h"

#include "ohmtrak/profile.h"
#include "shell/hard_copy.h"
#include "shell/main_menu.h"

namespace ohmtrak {

void runOhmtrak(platform::ConsoleServices& console) {
    PrtModel model; // a Pt100 with the standard coefficients and range
    shell::Shell shell(console, makeProfile(model));
    shell::registerErrorHandler(shell);
    console.setColour(7, 0);
    shell::runMainMenu(shell);
}

} // namespace ohmtrak
