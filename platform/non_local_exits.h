#pragma once
// Non-local exits. These are not errors: they are how a program leaves a place it cannot
// return from by an ordinary return, and they are deliberately not derived from std::exception
// so that no `catch (const std::exception&)` written for real errors swallows one.
//
// - ProgramExit (below) ends the program. It is thrown by a handler that decides to end
//   (after "Error No." or an exit key), by throwIfInterrupted() once a signal came, and by the
//   graphics services when the window is closed. The program's entry catches it, restores the
//   terminal or window, and exits with `status` (re-raising `signal` when it is not 0).
// - A program's own exits, such as going back to its main menu or restarting its main screen,
//   are thrown by the handlers it registers (the error handler, key traps). They pass through
//   every platform call unchanged: the platform keeps its own state consistent before it runs
//   a handler and catches none of them.
//
// The platform calls that may run a handler, and therefore may throw any of these, say so where
// they are declared: the printer calls and raiseError (the error handler), and the graphics
// services' waits, key reads and drawing (key traps). Every console call may throw ProgramExit
// for a pending signal.

namespace platform {

// Ends the program; `signal` != 0 means it was ended by that signal, which is raised again.
struct ProgramExit {
    int status = 0;
    int signal = 0;
};

} // namespace platform
