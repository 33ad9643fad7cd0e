#pragma once
// Starting a child process for the harness.
#include "testing/pty/pty_session.h"

#include <sys/types.h>

namespace e2e {

// Forks; the child makes `slave` its controlling terminal and stdin, stdout and stderr, takes
// the environment of the options and execs the program. Returns the child's pid.
pid_t launchInTerminal(const StartOptions& options, int slave, int master);

// The environment of the test process with TERM, LANG set, LC_ALL removed and the overrides.
std::vector<std::string>
childEnvironment(const std::vector<std::pair<std::string, std::string>>& overrides);

// In a freshly forked child: default signal dispositions and an empty signal mask.
void resetSignals();

// In a freshly forked child: execs program with args and env; exits 127 when that fails.
[[noreturn]] void execProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::vector<std::string>& env);

} // namespace e2e
