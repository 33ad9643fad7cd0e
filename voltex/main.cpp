// voltex: thermocouple EMF and temperature, in a terminal or as a command that converts values.
#include "platform/terminal/program.h"
#include "voltex/screens.h"
#include "voltex/voltex_command.h"

int main(int argc, char** argv) {
    voltex::VoltexCommand command;
    const shell::CommandLine line(argc, argv, command);
    if (!line.startsScreen()) return line.run();
    return platform::runConsoleProgram(argc, argv, line.info(), [&](platform::ConsoleServices& c) {
        voltex::runVoltex(c, command.model, line.screenSettings(), line.settingsPlace());
    });
}
