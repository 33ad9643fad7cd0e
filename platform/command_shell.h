#pragma once
// The command shell's built-ins: TYPE file, COPY file PRN, TIME and DATE. Nothing is handed to
// a system shell. What a command has to say goes to the screen; the outcome tells the caller
// how it ended, so that it can, for example, keep a refusal on the screen until it is read.
#include "platform/console.h"

#include <string>
#include <string_view>

namespace platform {

enum class CommandResult {
    Done,         // the command did its work, or the user kept the current time or date
    BadCommand,   // not one of the built-ins, or the wrong number of words
    FileNotFound, // TYPE or COPY named a file that cannot be read
    PrinterFault, // COPY could not write to the printer
    ClockRefused, // TIME or DATE: the system clock was not set; `reason` says why
};

struct CommandOutcome {
    CommandResult result = CommandResult::Done;
    std::string reason; // ClockRefused: the clock's refusal; PrinterFault: the printer's fault
};

// Runs one command line on the console. The screen calls it makes may throw ProgramExit for a
// pending signal.
[[nodiscard]] CommandOutcome runCommand(ConsoleServices& console, std::string_view line);

} // namespace platform
