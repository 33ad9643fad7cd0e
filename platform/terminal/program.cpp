/*
 * Runs the body inside a terminal session and turns the way it ends into an exit status, an error
 * message or a signal raised again. runConsoleProgram() settles the arguments and terminal checks
 * first, then saves the modes and installs the handlers; runSession() builds the back end, and
 * runBody() catches what the body throws. The outcome travels back as a SessionEnd, so its error
 * is printed only after the session has ended and the modes are restored.
 */
#include "platform/terminal/program.h"

#include "platform/data_files.h"
#include "platform/printer_destination.h"
#include "platform/program_arguments.h"
#include "platform/real_clock.h"
#include "platform/screen_grid.h"
#include "platform/signal_rules.h"
#include "platform/terminal/signal_handlers.h"
#include "platform/terminal/terminal_backend.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/terminal_type.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

struct SessionEnd {
    int status = 0;
    int signal = 0;
    std::optional<std::string> error; // the message of an error that ended the program
};

SessionEnd runBody(ConsoleServices& console, const std::function<void(ConsoleServices&)>& body) {
    try {
        body(console);
        return {};
    } catch (const ProgramExit& exit) {
        return {exit.status, exit.signal, std::nullopt};
    } catch (const std::exception& e) {
        // The text is copied into the result, because the exception is gone once the handler ends.
        return {1, 0, e.what()};
    } catch (...) {
        return {1, 0, "unexpected error"};
    }
}

// Everything that needs the terminal lives in this scope: leaving it, by any way, ends the
// curses screen before the caller prints or raises anything.
SessionEnd runSession(const std::function<void(ConsoleServices&)>& body) {
    try {
        auto printer = makePrinterDestination();
        RealSystemClock clock;
        ScreenGrid grid;
        // Declared after the grid, so it is destroyed first; the console, built from both, goes
        // before either.
        terminal::TerminalBackend backend(grid);
        terminal::prepareRestoreSequence();
        ConsoleServices console(grid, backend, *printer, clock, programFolder());
        return runBody(console, body);
    } catch (const std::exception& e) {
        // Reached when setting up the session fails; exceptions of the body end in runBody().
        return {1, 0, e.what()};
    }
}

} // namespace

int runConsoleProgram(int argc, char** argv, const ProgramInfo& info,
                      const std::function<void(ConsoleServices&)>& body) {
    ProgramInfo shown = info;
    if (shown.note == nullptr) shown.note = "Runs in a terminal of at least 80 x 25.";
    // Comes before the terminal checks, so arguments that end the program are answered even when
    // the output goes to a file or pipe.
    if (const auto parsed = handleArguments(argc, argv, shown); parsed.exit) {
        return reportArguments(shown, *parsed.exit);
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "%s: needs a terminal (stdin and stdout must be a terminal)\n",
                     info.name);
        return 2;
    }
    if (const auto refusal = terminal::terminalRefusal(STDOUT_FILENO)) {
        std::fprintf(stderr, "%s: %s\n", info.name, refusal->c_str());
        return 1;
    }
    // The modes are saved before curses changes them and before a handler that sets them again can
    // run.
    terminal::saveTerminalModes(STDIN_FILENO);
    terminal::installSignalHandlers();
    const SessionEnd end = runSession(body);
    terminal::restoreTerminalModes();
    if (end.error) std::fprintf(stderr, "%s: %s\n", info.name, end.error->c_str());
    std::fflush(stdout);
    // Comes last because the signal may end the process here: by now the message is out and stdout
    // is flushed.
    if (end.signal != 0) raiseAgain(end.signal);
    return end.status;
}

} // namespace platform
