#pragma once
// The signals of a terminal program: SIGINT, SIGTERM and SIGHUP end it in order; fatal signals
// put the terminal back before the program dies.
namespace platform::terminal {

// Install before the curses screen starts (so curses does not install its own). SIGINT, SIGTERM
// and SIGHUP only ask the program to end (platform::requestInterrupt; no SA_RESTART, so a
// waiting poll() returns); SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT and SIGQUIT restore the
// terminal and are raised again with their default action. SIGPIPE is ignored, so that a
// printer command that went away is a printer error, not the end of the program.
void installSignalHandlers();
// Ends the process with sig's default action.
[[noreturn]] void raiseAgain(int sig);

} // namespace platform::terminal
