/*
 * The SIGWINCH handler only sets a flag and wakes the waiting poll(); takeResize() picks the flag
 * up later, outside the handler.
 */
#include "platform/terminal/resize_watch.h"

#include "platform/terminal/wake_pipe.h"

#include <csignal>
#include <sys/ioctl.h>

namespace platform::terminal {

namespace {

volatile std::sig_atomic_t resized = 0;

void onResize(int) {
    resized = 1;
    wakeFromSignal();
}

} // namespace

void watchResizes() {
    // Opened before the handler is installed, since a resize may come right after that.
    openWakePipe();
    struct sigaction action {};
    action.sa_handler = onResize;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGWINCH, &action, nullptr);
}

bool takeResize() {
    const bool was = resized != 0;
    resized = 0;
    return was;
}

TerminalSize querySize(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) != 0) return {};
    return {size.ws_row, size.ws_col};
}

} // namespace platform::terminal
