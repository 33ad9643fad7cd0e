/*
 * Runs a child with its output on a pipe, so that a test can read it line by line and learn how
 * the child ended. The constructor forks and keeps the child's pid and the pipe's read end;
 * readLine gathers raw chunks in buffered_ and cuts lines from them. waitExit polls for the end
 * and sets pid_ to -1 once the child is reaped, which tells later calls and terminate that nothing
 * is left to signal.
 */
#include "testing/process/child_process.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform::graphics {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, int extraFd) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        const int target = extraFd >= 3 ? extraFd : 1;
        close(fds[0]); // first, in case it holds the target number
        // When the pipe already has the target number, dup2 would change nothing and the close
        // would then lose the only write end.
        if (fds[1] != target) {
            dup2(fds[1], target);
            close(fds[1]);
        }
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
}

ChildProcess::~ChildProcess() {
    terminate();
    if (out_ >= 0) close(out_);
}

// Buffered lines are served before the deadline is looked at, so a timeout of 0 still gives a line
// already read. A last line without a newline is not given.
bool ChildProcess::readLine(std::string& line, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto end = buffered_.find('\n');
        if (end != std::string::npos) {
            line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0 || out_ < 0) break;
        pollfd p{out_, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check above.
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[512];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0) break;
        buffered_.append(chunk, static_cast<std::size_t>(n));
    }
    line.clear();
    return false;
}

int ChildProcess::waitExit(int timeoutMs) {
    if (pid_ <= 0) return status_;
    for (int waited = 0; waited <= timeoutMs; waited += 10) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            // A death by signal reads as 128 plus its number: SIGKILL, 9, gives 137.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return status_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

void ChildProcess::terminate() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    if (waitExit(2000) < 0 && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitExit(2000);
    }
}

std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char chunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, p)) > 0) out.append(chunk, n);
    pclose(p);
    return out;
}

} // namespace platform::graphics
