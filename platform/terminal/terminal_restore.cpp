/*
 * Collects at start what is needed to put the terminal back, so that a signal handler has just
 * write() and tcsetattr() left to call. The sequences come from tigetstr(), which needs the
 * terminal type loaded, so prepareRestoreSequence() runs once curses is up.
 */
#include "platform/terminal/terminal_restore.h"

#include <cstring>
#include <initializer_list>
#include <termios.h>
#include <unistd.h>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace platform::terminal {

namespace {

// Filled at start; read by signal handlers, so fixed storage and no allocation.
termios savedModes{};
int savedFd = -1;
char restoreSequence[256] = "";
std::size_t restoreLength = 0;

void appendCapability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
    const std::size_t length = std::strlen(value);
    // A sequence that does not fit whole is left out, as half an escape sequence would garble the
    // terminal.
    if (restoreLength + length >= sizeof restoreSequence) return;
    std::memcpy(restoreSequence + restoreLength, value, length);
    restoreLength += length;
}

} // namespace

void saveTerminalModes(int fd) {
    // On failure savedFd keeps its value; while that is -1, restoreTerminalModes() does nothing.
    if (tcgetattr(fd, &savedModes) == 0) savedFd = fd;
}

void prepareRestoreSequence() {
    restoreLength = 0;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) appendCapability(name);
}

void restoreTerminalModes() {
    if (savedFd >= 0) tcsetattr(savedFd, TCSANOW, &savedModes);
}

void restoreFromSignal() {
    std::size_t written = 0;
    while (written < restoreLength) {
        const ssize_t n = write(STDOUT_FILENO, restoreSequence + written, restoreLength - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    restoreTerminalModes();
}

} // namespace platform::terminal
