#include "platform/printer_channel.h"

#include "platform/interrupt.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace platform {

namespace {

// A destination that takes nothing for this long is a printer failure (the dialog).
constexpr auto stallLimit = std::chrono::seconds(5);
constexpr int pollSliceMs = 200;
// A new command is watched this long for ending at once.
constexpr int startWatchSteps = 20;
constexpr useconds_t startWatchStepUs = 5000;

bool isCommand(const std::string& target) {
    return !target.empty() && target.front() == '|';
}

PrinterFault faultFor(int errorNumber) {
    if (errorNumber == ENOSPC || errorNumber == EDQUOT)
        return {PrinterError::OutOfPaper, "Disk full"};
    return {printerErrorFor(errorNumber), std::strerror(errorNumber)};
}

PrinterFault refused(std::string reason) {
    return {PrinterError::DeviceFault, std::move(reason)};
}

// Starts `command` with its input from a new pipe; gives the pipe's write end, or -errno.
int spawnCommand(const std::string& command, pid_t& child) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return -errno;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE); // we ignore them; the command should not
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // A group of its own: the terminal's hang-up or Ctrl-C at the end of the program does not
    // end a command that is still printing.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    const int error = posix_spawn(&child, "/bin/sh", &actions, &attributes,
                                  const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(ends[0]);
    if (error != 0) {
        ::close(ends[1]);
        child = -1;
        return -error;
    }
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
    return ends[1];
}

// The program's own terminal, by whatever name it was reached: its screen is not a printer.
bool isOwnTerminal(const struct stat& info) {
    if (!S_ISCHR(info.st_mode)) return false;
    if (info.st_rdev == makedev(5, 0)) return true; // /dev/tty, the controlling terminal
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        struct stat own {};
        if (::isatty(fd) && ::fstat(fd, &own) == 0 && own.st_rdev == info.st_rdev) return true;
    }
    return false;
}

// Reads the last byte of the plain file `info` describes through a second way in, since the
// printer's own is for writing only. A file that cannot be read is taken as ending a row.
bool endsInsideRow(const std::string& path, const struct stat& info) {
    if (!S_ISREG(info.st_mode) || info.st_size == 0) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat same {};
    char last = '\n';
    const bool sameFile =
        ::fstat(fd, &same) == 0 && same.st_dev == info.st_dev && same.st_ino == info.st_ino;
    const bool read = sameFile && ::pread(fd, &last, 1, info.st_size - 1) == 1;
    ::close(fd);
    return read && last != '\n';
}

std::string endedText(int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return "the command exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("the command ended by ") + sigabbrev_np(WTERMSIG(status));
    return "the command exited";
}

} // namespace

PrinterError printerErrorFor(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
        return PrinterError::DeviceUnavailable;
    case ENOSPC:
    case EDQUOT:
        return PrinterError::OutOfPaper;
    case EIO:
        return PrinterError::DeviceIoError;
    case ETIMEDOUT:
    case EAGAIN:
        return PrinterError::DeviceTimeout;
    default:
        return PrinterError::DeviceFault;
    }
}

PrinterChannel::~PrinterChannel() {
    close();
}

PrinterChannel::PrinterChannel(PrinterChannel&& other) noexcept {
    *this = std::move(other);
}

PrinterChannel& PrinterChannel::operator=(PrinterChannel&& other) noexcept {
    if (this == &other) return *this;
    close();
    fd_ = std::exchange(other.fd_, -1);
    child_ = std::exchange(other.child_, -1);
    device_ = other.device_;
    device_id_ = other.device_id_;
    inode_ = other.inode_;
    openedInsideRow_ = other.openedInsideRow_;
    return *this;
}

PrinterResult PrinterChannel::open(const std::string& target) {
    close();
    std::signal(SIGPIPE, SIG_IGN); // a reader that went away gives EPIPE, not a dead program
    if (isCommand(target)) {
        const int fd = spawnCommand(target.substr(1), child_);
        if (fd < 0) return faultFor(-fd);
        fd_ = fd;
        device_ = false;
        openedInsideRow_ = false;
        return commandQuitAtOnce();
    }
    // Without blocking: a FIFO that nobody reads fails at once (ENXIO) instead of waiting.
    const int fd = ::open(target.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) {
        if (errno == ENXIO)
            return PrinterFault{PrinterError::DeviceUnavailable, "no program reads it"};
        return faultFor(errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const PrinterFault fault = faultFor(errno);
        ::close(fd);
        return fault;
    }
    if (isOwnTerminal(info)) {
        ::close(fd);
        return refused("the program's own terminal is not a printer");
    }
    fd_ = fd;
    device_ = S_ISCHR(info.st_mode);
    device_id_ = info.st_dev;
    inode_ = info.st_ino;
    openedInsideRow_ = endsInsideRow(target, info);
    return {};
}

PrinterResult PrinterChannel::send(std::string_view bytes, std::size_t& sent, bool wait) {
    using Clock = std::chrono::steady_clock;
    auto giveUp = Clock::now() + stallLimit;
    while (sent < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + sent, bytes.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            giveUp = Clock::now() + stallLimit;
            continue;
        }
        if (n == 0) return refused("it takes nothing");
        if (errno == EINTR) {
            if (wait) throwIfInterrupted();
            continue;
        }
        if (errno == EPIPE) {
            int status = 0;
            if (commandEnded(status)) return refused(endedText(status));
            return refused(child_ > 0 ? "the command stopped reading"
                                      : "no program reads it any more");
        }
        if (errno != EAGAIN) return faultFor(errno);
        if (!wait || Clock::now() >= giveUp) {
            return PrinterFault{PrinterError::DeviceTimeout,
                                child_ > 0 ? "the command takes nothing" : "it takes nothing"};
        }
        pollfd ready{fd_, POLLOUT, 0};
        if (::poll(&ready, 1, pollSliceMs) < 0 && errno == EINTR) throwIfInterrupted();
    }
    return {};
}

// A command that ends before it could have read anything (a wrong name, `false`) is found
// here, so the first print-out does not vanish into it without a word.
PrinterResult PrinterChannel::commandQuitAtOnce() {
    for (int i = 0; i < startWatchSteps; ++i) {
        int status = 0;
        if (commandEnded(status)) {
            ::close(fd_);
            fd_ = -1;
            child_ = -1;
            return refused(endedText(status));
        }
        ::usleep(startWatchStepUs);
    }
    return {};
}

bool PrinterChannel::commandEnded(int& status) const {
    return child_ > 0 && ::waitpid(child_, &status, WNOHANG) == child_;
}

PrinterResult PrinterChannel::checkStillThere(const std::string& target) const {
    if (fd_ < 0) return {};
    if (child_ > 0) {
        int status = 0;
        if (commandEnded(status)) return refused(endedText(status));
        return {};
    }
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return PrinterFault{PrinterError::DeviceUnavailable, "moved or removed while printing"};
    if (info.st_dev != device_id_ || info.st_ino != inode_)
        return PrinterFault{PrinterError::DeviceUnavailable,
                            "now names another file than the one printed to"};
    return {};
}

bool PrinterChannel::fileWasRemoved() const {
    struct stat info {};
    return fd_ >= 0 && child_ < 0 && ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_nlink == 0;
}

void PrinterChannel::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (child_ > 0) {
        int status = 0;
        ::waitpid(child_, &status, WNOHANG); // one that has ended is reaped; others go on
    }
    child_ = -1;
}

} // namespace platform
