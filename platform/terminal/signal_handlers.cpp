#include "platform/terminal/signal_handlers.h"

#include "platform/interrupt.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/wake_pipe.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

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

void install(int sig, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(sig, &action, nullptr);
}

} // namespace

void installSignalHandlers() {
    openWakePipe();
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) install(sig, onEndRequest, 0);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT})
        install(sig, onFatal, SA_RESETHAND | SA_NODEFER);
    install(SIGPIPE, SIG_IGN, 0);
    install(SIGXFSZ, SIG_IGN, 0); // a print-out beyond the file size limit fails as a write
}

void raiseAgain(int sig) {
    install(sig, SIG_DFL, 0);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    std::_Exit(128 + sig); // for a signal whose default action does not end the process
}

} // namespace platform::terminal
