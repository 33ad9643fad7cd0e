#pragma once
// Programs started by the end-to-end tests: their output read line by line with a time limit,
// and ended by their own process id.
#include <string>
#include <vector>

namespace platform::graphics {

class ChildProcess {
  public:
    // Starts argv[0] (searched in PATH) with stdout on a pipe; `extraFd` >= 3 makes the pipe
    // that child's descriptor number instead (for Xvfb -displayfd).
    explicit ChildProcess(const std::vector<std::string>& argv, int extraFd = -1);
    ~ChildProcess(); // ends the child if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The next line of output, or nothing ("" and false) after timeoutMs or at the end.
    bool readLine(std::string& line, int timeoutMs);
    // The exit status once it ended within timeoutMs, or -1.
    int waitExit(int timeoutMs);
    void terminate();

  private:
    int pid_ = -1;
    int out_ = -1;
    std::string buffered_;
    int status_ = -1;
};

// Runs a command line through the shell and gives its standard output.
std::string commandOutput(const std::string& command);

} // namespace platform::graphics
