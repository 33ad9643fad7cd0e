// ohmtrak: the platinum resistance thermometer calculator, in a terminal or as a command that
// converts values.
#include "ohmtrak/ohmtrak_command.h"
#include "ohmtrak/start_up.h"
#include "platform/terminal/program.h"

int main(int argc, char** argv) {
    ohmtrak::OhmtrakCommand command;
    const shell::CommandLine line(argc, argv, command);
    if (!line.startsScreen()) return line.run();
    return platform::runConsoleProgram(argc, argv, line.info(), [&](platform::ConsoleServices& c) {
        ohmtrak::runOhmtrak(c, command.model, line.screenSettings(), line.settingsPlace());
    });
}
