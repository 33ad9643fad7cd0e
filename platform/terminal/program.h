#pragma once
// The entry of a terminal program: arguments, the terminal back end, the printer destination,
// signals, and a terminal restored on every way out.
#include "platform/console.h"
#include "platform/program_arguments.h"

#include <functional>

namespace platform {

// Handles the command line (handleArguments; the help adds that the program runs in a
// terminal) and exits when it says so; refuses to run without a terminal on stdin and stdout
// (a message on stderr, exit 2) and on a terminal type that can not show the screen (exit 1),
// before the terminal is touched; then runs body with the terminal console and returns the
// exit status. ProgramExit, every signal that would end the program (platform/signal_rules.h)
// and an uncaught exception all restore the terminal first. The data folder is the program's
// own.
int runConsoleProgram(int argc, char** argv, const ProgramInfo& info,
                      const std::function<void(ConsoleServices&)>& body);

} // namespace platform
