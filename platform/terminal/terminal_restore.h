#pragma once
// Putting the terminal back as it was found, also from a fatal signal handler.
namespace platform::terminal {

// Saves the modes of the terminal on fd (before the curses screen changes them).
void saveTerminalModes(int fd);
// Reads the terminal's own sequences (attributes off, cursor on, keypad off, leave the
// full-screen mode) while the curses screen is up, for restoreFromSignal.
void prepareRestoreSequence();
// Sets the saved modes again (async-signal-safe).
void restoreTerminalModes();
// Writes the prepared sequence and sets the saved modes: async-signal-safe, for the handlers
// of fatal signals, where curses can no longer be called.
void restoreFromSignal();

} // namespace platform::terminal
