#pragma once
// Signals: an async-signal-safe request to end, honoured at the next console call by throwing
// ProgramExit (see platform/non_local_exits.h).
#include "platform/non_local_exits.h"

namespace platform {

void requestInterrupt(int signal); // async-signal-safe
void throwIfInterrupted();         // throws ProgramExit{128 + signal, signal} once a signal came
bool interruptPending();
void clearInterrupt(); // forgets a pending signal (tests, and a program that chose to go on)

} // namespace platform
