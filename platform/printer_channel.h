#pragma once
// One open way to the printer destination: a file, a FIFO, a device or the input of a command.
// It never blocks for long: a FIFO without a reader, a command that stopped reading or a device
// that takes nothing is a failure after at most a few seconds, and a signal that asks the
// program to end is honoured at once.
#include "platform/printer_error.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

class PrinterChannel {
  public:
    PrinterChannel() = default;
    ~PrinterChannel();
    PrinterChannel(PrinterChannel&& other) noexcept;
    PrinterChannel& operator=(PrinterChannel&& other) noexcept;
    PrinterChannel(const PrinterChannel&) = delete;
    PrinterChannel& operator=(const PrinterChannel&) = delete;

    // `target` is a path or "|command". The program's own terminal is refused. A fault's
    // reason is short ("No such file or directory", "Disk full", "the command exited"); the
    // destination adds its name.
    [[nodiscard]] PrinterResult open(const std::string& target);
    bool isOpen() const { return fd_ >= 0; }
    bool isDevice() const { return device_; }
    bool feedsCommand() const { return child_ > 0; }

    // Writes bytes from `sent` on, advancing it. With `wait`, a full pipe is waited for at most
    // a few seconds and a signal asking the program to end throws ProgramExit; without, what
    // does not go at once is a failure (for the last rows at the end of the program).
    [[nodiscard]] PrinterResult send(std::string_view bytes, std::size_t& sent, bool wait = true);

    // What has happened to the destination since it was opened: the path no longer leads to
    // the open file, or the command has ended. Empty when all is well.
    [[nodiscard]] PrinterResult checkStillThere(const std::string& target) const;
    bool sameFileAs(const PrinterChannel& other) const {
        return child_ < 0 && other.child_ < 0 && device_id_ == other.device_id_ &&
               inode_ == other.inode_;
    }
    // The open file has no name left in any folder (a row written into it is lost).
    bool fileWasRemoved() const;
    // When it was opened, the file was a plain file whose last byte was not a line end: a row
    // was left open in it (by a run that ended in the middle of a row, or another program).
    bool openedInsideRow() const { return openedInsideRow_; }

    // Closes without waiting for a command: it finishes on its own.
    void close();

  private:
    bool commandEnded(int& status) const;
    PrinterResult commandQuitAtOnce();

    int fd_ = -1;
    pid_t child_ = -1;
    bool device_ = false;
    dev_t device_id_ = 0;
    ino_t inode_ = 0;
    bool openedInsideRow_ = false;
};

// The printer error for an errno value: a missing device or folder is unavailable, no space is
// out of paper, EIO an I/O error, a time-out or a full pipe a time-out, anything else a fault.
[[nodiscard]] PrinterError printerErrorFor(int errorNumber);

} // namespace platform
