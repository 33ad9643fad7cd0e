/*
 * Bytes read from the terminal go through the decoder, and wait() hands out one key a call, so
 * keys left over from an earlier read come out without polling. Each pass polls the terminal and
 * the wake pipe together, for the shorter of the caller's time left and the escape delay. A
 * signal, a time-out or a lost terminal gives an empty key.
 */
#include "platform/terminal/key_input.h"

#include "platform/interrupt.h"
#include "platform/terminal/wake_pipe.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <unistd.h>

namespace platform::terminal {

bool KeyInput::readBytes() {
    char buffer[4096];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    // A read of 0 bytes is the end of input; EINTR and EAGAIN only mean that nothing came this
    // time.
    return n > 0 || (n < 0 && (errno == EINTR || errno == EAGAIN));
}

Key KeyInput::wait(int timeoutMs) {
    const auto deadline = MonotonicClock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        if (decoder_.hasKey()) return decoder_.takeKey();
        int waitMs = timeoutMs < 0 ? -1 : msUntil(deadline);
        const auto escapeDeadline =
            lastByteAt_ + std::chrono::milliseconds(KeyDecoder::escapeDelayMs);
        if (decoder_.pending()) {
            const int escapeMs = msUntil(escapeDeadline);
            // With 1000 ms left to the caller and an Esc that came 5 ms ago, this waits 20 ms.
            waitMs = waitMs < 0 ? escapeMs : std::min(waitMs, escapeMs);
        }
        pollfd p[2] = {{fd_, POLLIN, 0}, {wakeFd(), POLLIN, 0}};
        const int ready = ::poll(p, 2, waitMs);
        if (ready < 0) return {}; // a signal: the caller looks at what it asks for
        if ((p[1].revents & POLLIN) != 0) {
            drainWake();
            return {}; // likewise, for a signal that came just before the wait
        }
        if (ready == 0) {
            // Tested before the caller's deadline, so a lone Esc is still returned when both run
            // out together.
            if (decoder_.pending() && msUntil(escapeDeadline) == 0) {
                decoder_.timeout();
                continue;
            }
            if (timeoutMs >= 0 && msUntil(deadline) == 0) return {};
            continue;
        }
        if (!readBytes()) {
            requestInterrupt(SIGHUP);
            return {};
        }
        lastByteAt_ = MonotonicClock::now();
    }
}

} // namespace platform::terminal
