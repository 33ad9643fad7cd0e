/*
 * Turns single waits of the back end into key reads, pauses and idling. nextEvent waits until the
 * caller's deadline or the next music change, whichever comes first, so an empty key may mean only
 * a note boundary and callers loop until their own deadline. handle then runs the trap handler or
 * keeps the key in typedAhead_, which takeKey empties before it waits.
 */
#include "platform/graphics/event_pump.h"

#include "platform/interrupt.h"

#include <cmath>
#include <limits>

namespace platform::graphics {

namespace {
// Untrapped keys that handle gets while this many are kept are dropped.
constexpr std::size_t typeAheadLimit = 64;
constexpr double forever = std::numeric_limits<double>::infinity();
} // namespace

EventPump::EventPump(GraphicsBackend& backend, Show show)
    : backend_(backend), show_(std::move(show)),
      music_(backend.clock(), [&backend](const Note& n) { backend.startNote(n); }) {}

void EventPump::checkClosed() const {
    if (backend_.windowClosed()) throw ProgramExit{0, 0};
    throwIfInterrupted();
}

double EventPump::deadlineAfter(int timeoutMs) {
    return timeoutMs < 0 ? forever : backend_.clock().now() + timeoutMs / 1000.0;
}

Key EventPump::nextEvent(double deadline) {
    MonotonicClock& clock = backend_.clock();
    const double until = std::min(deadline, music_.nextChange());
    Key key;
    if (until == forever) {
        key = backend_.waitKey(-1);
    } else {
        // Whole milliseconds from the back end, the fraction from the clock, so that waits end
        // exactly on time and a fake clock lands on the note boundaries.
        const double left = std::floor((until - clock.now()) * 1000.0);
        // The cap keeps the cast within int. With 16.7 ms left this waits 16 ms, and the sleep
        // below takes the remaining 0.7 ms.
        key = backend_.waitKey(left <= 0 ? 0 : static_cast<int>(std::min(left, 1e9)));
        // A wait that ended early with a millisecond or more left is not slept out, so an
        // interrupt reaches checkClosed at once.
        if (key.isNone() && clock.now() < until && until - clock.now() < 0.001) {
            clock.sleepUntil(until);
        }
    }
    music_.update();
    checkClosed();
    return key;
}

void EventPump::handle(const Key& key) {
    if (key.isNone()) return;
    if (traps_.catches(key)) {
        traps_.deliver(key);
    } else if (typedAhead_.size() < typeAheadLimit) {
        typedAhead_.push_back(key);
    }
}

Key EventPump::takeKey(int timeoutMs) {
    checkClosed();
    music_.update();
    // A mere look leaves the frame limit of show in force; a real wait brings the screen up to
    // date first.
    show_(timeoutMs != 0);
    const double deadline = deadlineAfter(timeoutMs);
    for (;;) {
        if (!typedAhead_.empty()) {
            Key key = typedAhead_.front();
            typedAhead_.pop_front();
            return key;
        }
        const Key key = nextEvent(deadline);
        if (!key.isNone() && !traps_.catches(key)) return key;
        handle(key);
        if (key.isNone() && backend_.clock().now() >= deadline) return {};
    }
}

void EventPump::serviceTraps() {
    checkClosed();
    music_.update();
    for (Key key = backend_.waitKey(0); !key.isNone(); key = backend_.waitKey(0)) handle(key);
}

void EventPump::waitUntil(double t) {
    show_(true);
    while (backend_.clock().now() < t) handle(nextEvent(t));
}

void EventPump::idle(int timeoutMs) {
    show_(true);
    const double deadline = deadlineAfter(timeoutMs);
    while (typedAhead_.empty()) {
        const Key key = nextEvent(deadline);
        if (!key.isNone()) return handle(key);
        if (backend_.clock().now() >= deadline) return;
    }
}

} // namespace platform::graphics
