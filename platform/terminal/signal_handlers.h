#pragma once
// The signals of a terminal program (the table of platform/signal_rules.h): the end requests
// end it in order, the fatal signals put the terminal back before the program dies.
namespace platform::terminal {

// Install before the curses screen starts (so curses does not install its own). An end request
// asks the program to end (platform::requestInterrupt) and wakes a waiting poll(); a fatal
// signal writes the terminal's restore sequence, sets its saved modes and is raised again with
// its default action.
void installSignalHandlers();

} // namespace platform::terminal
