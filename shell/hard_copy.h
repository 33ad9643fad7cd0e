#pragma once
// The one error handler of the calculators: the printer dialog with retry, or "Error No.".
#include "shell/shell.h"

namespace shell {

// A printer fault: the dialog; R returns (the console retries the failed piece), Esc throws
// BackToMainMenu. Any other error: "Error No." and, after Esc, platform::ProgramExit.
void handleRunTimeError(Shell& shell, const platform::RunTimeError& error);

// Registers handleRunTimeError for shell with its console.
void registerErrorHandler(Shell& shell);

} // namespace shell
