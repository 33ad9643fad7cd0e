#pragma once
// Starting a child process for the harness.
#include "testing/pty/pty_session.h"
#include "testing/pty/scratch_folder.h"

#include <filesystem>
#include <memory>

#include <sys/types.h>

namespace e2e {

// Forks; the child makes `slave` its stdin, stdout and stderr and (unless the options say not
// to) its controlling terminal, takes the environment of the options (with home as its HOME)
// and execs the program with core dumps off. Returns the child's pid.
pid_t launchInTerminal(const StartOptions& options, const std::filesystem::path& home, int slave,
                       int master);

// The environment of the test process with TERM and LANG set, LC_ALL removed, HOME set to home
// and XDG_CONFIG_HOME to home/.config, and then the overrides.
std::vector<std::string>
childEnvironment(const std::vector<std::pair<std::string, std::string>>& overrides,
                 const std::filesystem::path& home);

// A scratch folder to be the HOME of one child: no program a test starts reads or writes the
// settings of the user who runs the tests.
std::unique_ptr<ScratchFolder> childHome();

// In a freshly forked child: default signal dispositions, an empty signal mask, and no core
// files from the programs a test ends by a fatal signal.
void resetSignals();

// In a freshly forked child: execs program with args and env; exits 127 when that fails.
[[noreturn]] void execProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::vector<std::string>& env);

} // namespace e2e
