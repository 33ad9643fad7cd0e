#include "platform/interrupt.h"

#include <csignal>

namespace platform {

namespace {
// Written by signal handlers, read between two console calls.
volatile std::sig_atomic_t pendingSignal = 0;
} // namespace

void requestInterrupt(int signal) {
    pendingSignal = signal;
}

bool interruptPending() {
    return pendingSignal != 0;
}

void clearInterrupt() {
    pendingSignal = 0;
}

void throwIfInterrupted() {
    const int signal = pendingSignal;
    if (signal != 0) throw ProgramExit{128 + signal, signal};
}

} // namespace platform
