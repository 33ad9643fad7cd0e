#include "platform/terminal/key_input.h"

#include "platform/console.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <unistd.h>

namespace platform::terminal {

namespace {

using Clock = std::chrono::steady_clock;

int msUntil(Clock::time_point when) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now());
    return static_cast<int>(std::max<long long>(left.count(), 0));
}

} // namespace

bool KeyInput::readBytes() {
    char buffer[4096];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    return n > 0 || (n < 0 && (errno == EINTR || errno == EAGAIN));
}

Key KeyInput::wait(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    auto escapeDeadline = Clock::now() + std::chrono::milliseconds(KeyDecoder::escapeDelayMs);
    for (;;) {
        if (decoder_.hasKey()) return decoder_.takeKey();
        int waitMs = timeoutMs < 0 ? -1 : msUntil(deadline);
        if (decoder_.pending()) {
            const int escapeMs = msUntil(escapeDeadline);
            waitMs = waitMs < 0 ? escapeMs : std::min(waitMs, escapeMs);
        }
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, waitMs);
        if (ready < 0) return ""; // a signal: the caller looks at what it asks for
        if (ready == 0) {
            if (decoder_.pending() && msUntil(escapeDeadline) == 0) {
                decoder_.timeout();
                continue;
            }
            if (timeoutMs >= 0 && msUntil(deadline) == 0) return "";
            continue;
        }
        if (!readBytes()) {
            requestInterrupt(SIGHUP);
            return "";
        }
        escapeDeadline = Clock::now() + std::chrono::milliseconds(KeyDecoder::escapeDelayMs);
    }
}

} // namespace platform::terminal
