/*
 * Keeps a handler, a switch and a run state for each of ten function keys. deliver does not test
 * the switch itself; catches reports it. A press that arrives from inside its own handler only
 * sets held, and the outer call then goes round its loop again.
 */
#include "platform/graphics/key_traps.h"

#include "platform/graphics/graphics.h"

#include <string>

namespace platform::graphics {

KeyTraps::Trap& KeyTraps::trap(int n) {
    if (n < 1 || n > 10) throw IllegalFunctionCall{"key number " + std::to_string(n)};
    return traps_[static_cast<std::size_t>(n - 1)];
}

void KeyTraps::setHandler(int n, std::function<void()> handler) {
    trap(n).handler = std::move(handler);
}
void KeyTraps::enable(int n) {
    trap(n).enabled = true;
}
void KeyTraps::disable(int n) {
    trap(n).enabled = false;
}

bool KeyTraps::catches(const Key& key) const {
    const auto n = key.functionKeyNumber();
    // Indexes without the range check in trap, so it relies on functionKeyNumber giving 1 to 10.
    return n && traps_[static_cast<std::size_t>(*n - 1)].enabled;
}

void KeyTraps::deliver(const Key& key) {
    const auto n = key.functionKeyNumber();
    if (!n) return;
    Trap& t = trap(*n);
    if (t.running) {
        t.held = true;
        return;
    }
    struct Running {
        Trap& t;
        explicit Running(Trap& trap) : t(trap) { t.running = true; }
        ~Running() { t.running = false; }
    };
    do {
        // Cleared before the call, so several presses during one run lead to a single further run.
        t.held = false;
        auto handler = t.handler; // the handler may replace itself
        if (!handler) return;
        Running guard(t);
        try {
            handler();
        } catch (...) {
            t.held = false;
            throw;
        }
    } while (t.held);
}

} // namespace platform::graphics
