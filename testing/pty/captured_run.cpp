/*
 * Runs a program with no terminal and collects its stdout and stderr separately, along with how it
 * ended. runWithoutTerminal makes two pipes and forks; the child puts them on descriptors 1 and 2
 * while the parent drains both together until end of file or the deadline. Only then is the child
 * reaped, after a SIGKILL if draining did not finish.
 */
#include "testing/pty/child_launch.h"
#include "testing/pty/pty_session.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

namespace {

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int fds[2];
        // dup2 does not copy the close-on-exec flag, so the copies on 1 and 2 survive the exec
        // while the original descriptors close.
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
        read = fds[0];
        write = fds[1];
    }
};

[[noreturn]] void runChild(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& env, Pipe& out, Pipe& err) {
    resetSignals();
    ::setsid(); // no controlling terminal: /dev/tty can not be opened either
    int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, 0);
    ::dup2(out.write, 1);
    ::dup2(err.write, 2);
    execProgram(program, args, env);
}

// Reads both pipes until both are closed or the deadline passed.
bool drain(Pipe& out, Pipe& err, std::string& outText, std::string& errText, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Both pipes are polled together: reading one to its end first could leave the child blocked
    // on the other once that pipe is full.
    pollfd p[2] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
    std::string* texts[2] = {&outText, &errText};
    int open = 2;
    while (open > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        if (::poll(p, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
        for (int i = 0; i < 2; ++i) {
            if (p[i].fd < 0 || p[i].revents == 0) continue;
            char buffer[4096];
            ssize_t n = ::read(p[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            // poll skips an entry with a negative descriptor, so a closed pipe does not wake the
            // loop again.
            p[i].fd = -1;
            --open;
        }
    }
    return true;
}

} // namespace

CapturedRun runWithoutTerminal(const std::string& program, const std::vector<std::string>& args,
                               int timeoutMs) {
    const std::unique_ptr<ScratchFolder> home = childHome();
    std::vector<std::string> env = childEnvironment({}, home->path());
    Pipe out;
    Pipe err;
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) runChild(program, args, env, out, err);
    ::close(out.write);
    ::close(err.write);
    // The parent's write ends had to be closed first: while one is open, read never reports the
    // end of that pipe.
    CapturedRun run;
    bool finished = drain(out, err, run.out, run.err, timeoutMs);
    ::close(out.read);
    ::close(err.read);
    if (!finished) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exit.ended = finished;
    // A child ended by the SIGKILL above gives ended false, exitCode -1 and signal 9.
    run.exit.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.exit.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}

} // namespace e2e
