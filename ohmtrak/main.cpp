// ohmtrak: the platinum resistance thermometer calculator in a terminal.
#include "ohmtrak/start_up.h"
#include "ohmtrak/version.h"
#include "platform/terminal/program.h"

int main(int argc, char** argv) {
    const platform::ProgramInfo info{"ohmtrak", ohmtrak::versionNumber,
                                     "platinum resistance thermometer calculator"};
    return platform::runConsoleProgram(argc, argv, info, ohmtrak::runOhmtrak);
}
