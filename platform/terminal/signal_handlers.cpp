#include "platform/terminal/signal_handlers.h"

#include "platform/interrupt.h"
#include "platform/signal_rules.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/wake_pipe.h"

#include <csignal>

namespace platform::terminal {

namespace {

void onEndRequest(int sig) {
    requestInterrupt(sig);
    wakeFromSignal();
}

void onFatal(int sig) {
    restoreFromSignal();
    raise(sig); // SA_RESETHAND put the default action back, SA_NODEFER lets it through
}

} // namespace

void installSignalHandlers() {
    openWakePipe();
    installSignalRules(onEndRequest, onFatal);
}

} // namespace platform::terminal
