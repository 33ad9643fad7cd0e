#pragma once
// The program from start to the main menu, which never returns: the program ends by
// platform::ProgramExit (the exit option or a fatal error).
#include "ohmtrak/prt_model.h"
#include "platform/console.h"
#include "shell/remembered_settings.h"
#include "shell/shell_state.h"

namespace ohmtrak {

// model and settings hold the thermometer, direction and scale to start with; they are kept in
// place's file when the program ends.
[[noreturn]] void runOhmtrak(platform::ConsoleServices& console, const PrtModel& model = {},
                             const shell::ShellState& settings = {},
                             const shell::SettingsPlace& place = {});

} // namespace ohmtrak
