#pragma once
// The command line of a terminal program: --help, --version, nothing else.
#include "platform/terminal/program.h"

#include <optional>
#include <string>

namespace platform::terminal {

struct ArgumentsOutcome {
    int status;      // the exit status
    std::string out; // for stdout
    std::string err; // for stderr
};

// nullopt when the program is to run; else what to print and the status to exit with.
std::optional<ArgumentsOutcome> handleArguments(int argc, char** argv, const ProgramInfo& info);

} // namespace platform::terminal
