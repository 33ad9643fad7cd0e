#pragma once
// A pipe that signal handlers write to, so that a wait in poll() ends even when the signal came
// just before the wait began (a flag alone would be seen only after the next key).
namespace platform::terminal {

// Opens the pipe once (non-blocking, closed on exec); later calls do nothing.
void openWakePipe();
// Async-signal-safe: makes the read end readable.
void wakeFromSignal();
// The read end for poll(), or -1 when the pipe could not be opened.
int wakeFd();
// Empties the pipe after a wake.
void drainWake();

} // namespace platform::terminal
