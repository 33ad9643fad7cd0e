/*
 * Gives each signal in one table a role and sets the process's signal actions from it. The table
 * is built on first use and then shared, so a signal added to it is also installed. raiseAgain
 * goes the other way: it takes the handler off again and lets the signal end the process.
 */
#include "platform/signal_rules.h"

#include <csignal>
#include <cstdlib>

namespace platform {

namespace {

std::vector<SignalRule> makeRules() {
    using enum SignalRole;
    std::vector<SignalRule> rules = {
        {SIGHUP, EndRequest},    {SIGINT, EndRequest},  {SIGTERM, EndRequest},
        {SIGUSR1, EndRequest},   {SIGUSR2, EndRequest}, {SIGALRM, EndRequest},
        {SIGVTALRM, EndRequest}, {SIGPROF, EndRequest}, {SIGIO, EndRequest},
#ifdef SIGPWR
        {SIGPWR, EndRequest},
#endif
#ifdef SIGSTKFLT
        {SIGSTKFLT, EndRequest},
#endif
        {SIGQUIT, Fatal},        {SIGILL, Fatal},       {SIGTRAP, Fatal},
        {SIGABRT, Fatal},        {SIGBUS, Fatal},       {SIGFPE, Fatal},
        {SIGSEGV, Fatal},        {SIGSYS, Fatal},       {SIGXCPU, Fatal},
        {SIGPIPE, Ignored},      {SIGXFSZ, Ignored},
    };
    // The C library may work out these two bounds at run time, so the real-time signals are added
    // by a loop.
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) rules.push_back({sig, EndRequest});
    return rules;
}

void install(int sig, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(sig, &action, nullptr);
}

} // namespace

const std::vector<SignalRule>& signalRules() {
    static const std::vector<SignalRule> rules = makeRules();
    return rules;
}

void installSignalRules(void (*onEnd)(int), void (*onFatal)(int)) {
    for (const SignalRule& rule : signalRules()) {
        switch (rule.role) {
        case SignalRole::EndRequest:
            install(rule.signal, onEnd, 0);
            break;
        case SignalRole::Fatal:
            if (onFatal != nullptr) install(rule.signal, onFatal, SA_RESETHAND | SA_NODEFER);
            break;
        case SignalRole::Ignored:
            // Unlike a handler, an ignored signal stays ignored across exec, so programs started
            // later inherit this.
            install(rule.signal, SIG_IGN, 0);
            break;
        }
    }
}

void raiseAgain(int sig) {
    // The default action must be back before raise, or the handler would run again. The signal
    // must also be unblocked, as it is normally blocked while its own handler runs and would only
    // stay pending.
    install(sig, SIG_DFL, 0);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    // SIGTERM, 15, would give 143. _Exit runs no atexit functions or destructors, which a signal
    // handler must not do.
    std::_Exit(128 + sig); // for a signal whose default action does not end the process
}

} // namespace platform
