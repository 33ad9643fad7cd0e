#include "platform/printer_destination.h"

#include "platform/cp437.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

constexpr const char* defaultFile = "lpt1.txt";

bool isPipe(const std::string& target) {
    return !target.empty() && target.front() == '|';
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
    sigaddset(&defaults, SIGPIPE); // we ignore it; the command should not
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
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
    return ends[1];
}

} // namespace

int printerErrorFor(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
        return 68;
    case ENOSPC:
    case EDQUOT:
        return 27;
    case EIO:
        return 57;
    case ETIMEDOUT:
    case EAGAIN:
        return 24;
    default:
        return 25;
    }
}

PrinterDestination::PrinterDestination(std::string target) : target_(std::move(target)) {
    if (target_.empty()) target_ = defaultFile;
}

PrinterDestination::~PrinterDestination() {
    if (!spaces_.empty() && fd_ >= 0) {
        owed_ = spaces_;
        sent_ = 0;
        sendOwed();
    }
    close();
}

int PrinterDestination::open() {
    if (isPipe(target_)) {
        std::signal(SIGPIPE, SIG_IGN); // a command that quits gives EPIPE, not a dead program
        const int fd = spawnCommand(target_.substr(1), child_);
        if (fd < 0) return printerErrorFor(-fd);
        fd_ = fd;
        device_ = false;
        return 0;
    }
    const int fd = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return printerErrorFor(errno);
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        device_ = S_ISCHR(info.st_mode);
        opened_ = FileIdentity{info.st_dev, info.st_ino};
    }
    fd_ = fd;
    return 0;
}

bool PrinterDestination::pathStillLeadsToOpenFile() const {
    struct stat info {};
    return ::stat(target_.c_str(), &info) == 0 && FileIdentity{info.st_dev, info.st_ino} == opened_;
}

bool PrinterDestination::openFileWasRemoved() const {
    struct stat info {};
    return ::fstat(fd_, &info) == 0 && info.st_nlink == 0;
}

void PrinterDestination::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (child_ > 0) {
        int status = 0;
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    child_ = -1;
}

std::string PrinterDestination::encode(std::string_view piece) const {
    std::string out;
    std::size_t start = 0;
    while (start <= piece.size()) {
        const std::size_t end = piece.find('\n', start);
        const std::string_view line = piece.substr(start, end - start);
        out += device_ ? std::string(line) : cp437ToUtf8(line);
        if (end == std::string_view::npos) break;
        out += device_ ? "\r\n" : "\n";
        start = end + 1;
    }
    return out;
}

// What a piece owes the destination: the spaces held for it, the piece itself, and, at a line
// end when the open file was removed meanwhile, the row written into it so far.
void PrinterDestination::startPiece(std::string_view piece) {
    owed_ = spaces_ + std::string(piece);
    spaces_.clear();
    sent_ = 0;
    const bool endsRow = piece.find('\n') != std::string_view::npos;
    if (!endsRow || fd_ < 0 || isPipe(target_) || pathStillLeadsToOpenFile()) return;
    if (openFileWasRemoved()) owed_ = row_ + owed_;
    row_.clear();
    close();
}

// Keeps what went into the open file since its last line end.
void PrinterDestination::noteWritten() {
    row_ += owed_;
    const std::size_t lineEnd = row_.rfind('\n');
    if (lineEnd != std::string::npos) row_.erase(0, lineEnd + 1);
    owed_.clear();
    sent_ = 0;
}

int PrinterDestination::sendOwed() {
    const std::string bytes = encode(owed_);
    while (sent_ < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + sent_, bytes.size() - sent_);
        if (n > 0) {
            sent_ += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        return n < 0 ? printerErrorFor(errno) : 25;
    }
    return 0;
}

int PrinterDestination::write(std::string_view piece) {
    const bool retry = failed_ && piece == failedPiece_;
    failed_ = false;
    if (!retry && !piece.empty() && piece.find_first_not_of(' ') == std::string_view::npos) {
        spaces_ += piece;
        return 0;
    }
    if (!retry) startPiece(piece);
    int error = fd_ < 0 ? open() : 0;
    // What went out in part is resumed only in the same file; a new file gets it whole.
    if (error == 0 && retry && opened_ != failedIn_) sent_ = 0;
    if (error == 0) error = sendOwed();
    if (error == 0) {
        noteWritten();
        return 0;
    }
    failedIn_ = opened_;
    failed_ = true;
    failedPiece_ = piece;
    close(); // reopened on the retry
    return error;
}

std::unique_ptr<PrinterDestination> makePrinterDestination() {
    const char* named = std::getenv("LPT1");
    return std::make_unique<PrinterDestination>(named ? named : "");
}

} // namespace platform
