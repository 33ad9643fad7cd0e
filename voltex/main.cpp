// voltex: thermocouple EMF and temperature tables in a terminal.
#include "platform/terminal/program.h"
#include "voltex/screens.h"

int main(int argc, char** argv) {
    const platform::ProgramInfo info{"voltex", "1.4",
                                     "thermocouple calculator: EMF and temperature for the eight "
                                     "standard types"};
    return platform::runConsoleProgram(argc, argv, info, voltex::runVoltex);
}
