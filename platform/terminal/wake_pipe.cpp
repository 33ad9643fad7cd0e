#include "platform/terminal/wake_pipe.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform::terminal {

namespace {

int readEnd = -1;
int writeEnd = -1;

} // namespace

void openWakePipe() {
    if (readEnd >= 0) return;
    int fds[2];
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;
    readEnd = fds[0];
    writeEnd = fds[1];
}

void wakeFromSignal() {
    if (writeEnd < 0) return;
    const int saved = errno; // a handler must leave errno as it found it
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(writeEnd, &byte, 1); // a full pipe wakes already
    errno = saved;
}

int wakeFd() {
    return readEnd;
}

void drainWake() {
    char buffer[64];
    while (readEnd >= 0 && read(readEnd, buffer, sizeof buffer) > 0) {
    }
}

} // namespace platform::terminal
