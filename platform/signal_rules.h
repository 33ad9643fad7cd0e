#pragma once
// How a program takes every signal whose default action would end it: one table for all the
// programs, so that none of them is left to end with its terminal raw or its window undone.
#include <vector>

namespace platform {

enum class SignalRole {
    // Asks the program to end in order (platform::requestInterrupt): the next console call
    // throws ProgramExit, the entry puts the terminal or window back and the signal is raised
    // again, so the program still ends by it.
    EndRequest,
    // The program can not safely go on (a fault at an instruction, SIGQUIT's core dump on
    // demand, the processor time limit): the handler puts back only what it can from a signal
    // handler and the signal ends the program at once.
    Fatal,
    // Ignored, so that the call it would have ended fails instead: a printer command that went
    // away (SIGPIPE) and a print-out beyond the file size limit (SIGXFSZ) are printer errors.
    Ignored,
};

struct SignalRule {
    int signal;
    SignalRole role;
};

// Every signal whose default action ends the process, the real-time signals included.
const std::vector<SignalRule>& signalRules();

// Installs the handlers of the table: onEnd for the end requests (without SA_RESTART, so that
// a waiting poll() returns), onFatal for the fatal signals (with SA_RESETHAND | SA_NODEFER, so
// that the handler can raise the signal again and be ended by it; nullptr keeps the default
// action), and ignores the rest.
void installSignalRules(void (*onEnd)(int), void (*onFatal)(int));

// Ends the process with sig's default action; exits with 128 + sig should that not end it.
[[noreturn]] void raiseAgain(int sig);

} // namespace platform
