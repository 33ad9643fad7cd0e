#pragma once
// The program from start to the main menu, which never returns: the program ends by
// platform::ProgramExit (the exit option or a fatal error).
#include "platform/console.h"

namespace ohmtrak {

[[noreturn]] void runOhmtrak(platform::ConsoleServices& console);

} // namespace ohmtrak
