/*
 * Prepares the environment and process state of a test's child and execs the program.
 * launchInTerminal builds the environment in the parent and forks; the child then resets its
 * signals, takes the slave as its standard streams, changes folder if asked and ends in
 * execProgram, which does not return. The other shared functions also serve a child that gets no
 * terminal.
 */
#include "testing/pty/child_launch.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>
#include <utmp.h>

extern char** environ;

namespace e2e {

std::vector<std::string>
childEnvironment(const std::vector<std::pair<std::string, std::string>>& overrides,
                 const std::filesystem::path& home) {
    std::vector<std::pair<std::string, std::string>> all = {
        {"TERM", "xterm-256color"},
        {"LANG", "C.UTF-8"},
        {"HOME", home.string()},
        {"XDG_CONFIG_HOME", (home / ".config").string()}};
    // Each override first removes the entry of the same name, so a name stands once in the list
    // and the last value given wins.
    for (const auto& [name, value] : overrides) {
        // A plain copy for the lambda: structured bindings can not be captured everywhere.
        std::erase_if(all, [key = name](const auto& entry) { return entry.first == key; });
        all.emplace_back(name, value);
    }
    // An inherited LC_ALL would outrank LANG, so it goes, though an override can still set it. The
    // "=" makes the match cover the whole name: TERM replaces TERM=... but leaves TERMINFO=...
    // alone.
    auto replaced = [&](std::string_view entry) {
        if (entry.starts_with("LC_ALL=")) return true;
        for (const auto& [name, value] : all)
            if (entry.starts_with(name + "=")) return true;
        return false;
    };
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (!replaced(*e)) env.emplace_back(*e);
    for (const auto& [name, value] : all) env.push_back(name + "=" + value);
    return env;
}

std::unique_ptr<ScratchFolder> childHome() {
    // The counter gives each home made by this process its own suffix, also when several threads
    // ask at once.
    static std::atomic<int> made{0};
    return std::make_unique<ScratchFolder>("pty_home_", std::to_string(++made));
}

void resetSignals() {
    // exec keeps ignored signals and the signal mask, so both are cleared here. The calls for
    // SIGKILL and SIGSTOP fail, but those two are always at their default.
    for (int sig = 1; sig < NSIG; ++sig) std::signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
}

namespace {

// The slave as stdin, stdout and stderr in a new session: a descriptor opened before setsid()
// does not make the terminal the session's controlling terminal.
bool useWithoutControlling(int slave) {
    if (::setsid() < 0) return false;
    for (int fd = 0; fd <= 2; ++fd)
        if (::dup2(slave, fd) < 0) return false;
    return true;
}

} // namespace

void execProgram(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& env) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
}

pid_t launchInTerminal(const StartOptions& options, const std::filesystem::path& home, int slave,
                       int master) {
    // Everything the child needs is built before fork: after it only async-signal-safe calls.
    std::vector<std::string> env = childEnvironment(options.env, home);
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid > 0) return pid;
    ::close(master);
    resetSignals();
    // login_tty closes the descriptor it is given after copying it to 0, 1 and 2, so it gets a
    // duplicate.
    const bool ready =
        options.controllingTerminal ? ::login_tty(::dup(slave)) == 0 : useWithoutControlling(slave);
    // 126 marks a failed setup, as distinct from the 127 of a failed exec.
    if (!ready) ::_exit(126);
    if (!options.workingDir.empty() && ::chdir(options.workingDir.c_str()) != 0) ::_exit(126);
    execProgram(options.program, options.args, env);
}

} // namespace e2e
