// voltex: thermocouple EMF and temperature tables in a terminal.
#include "platform/terminal/program.h"
#include "voltex/command_line.h"
#include "voltex/screens.h"
#include "voltex/version.h"

#include <cstdio>

int main(int argc, char** argv) {
    const platform::ProgramInfo info{"voltex", voltex::versionNumber,
                                     "thermocouple calculator: EMF and temperature for the eight "
                                     "standard types",
                                     nullptr, voltex::commandLineOptions()};
    // The values of voltex's own options are checked before the terminal is taken; --help,
    // --version and unknown arguments are answered by runConsoleProgram.
    voltex::Voltex start;
    if (const auto parsed = platform::handleArguments(argc, argv, info); !parsed.exit) {
        if (const auto refusal = voltex::applyCommandLine(start, parsed.given)) {
            std::fprintf(stderr, "voltex: %s\n", refusal->c_str());
            return 2;
        }
    }
    return platform::runConsoleProgram(
        argc, argv, info, [&start](platform::ConsoleServices& c) { voltex::runVoltex(c, start); });
}
