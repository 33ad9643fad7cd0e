#pragma once
// The printer port on this system: a file, a device or a command that the print-out goes to.
#include "platform/console.h"

#include <memory>
#include <string>
#include <sys/types.h>

namespace platform {

class PrinterDestination : public PrinterPort {
  public:
    // `target` is a path (a file, appended to, or a device) or "|command" (piped into
    // /bin/sh -c command, its own output discarded so that it cannot disturb the screen).
    explicit PrinterDestination(std::string target);
    ~PrinterDestination() override;
    PrinterDestination(const PrinterDestination&) = delete;
    PrinterDestination& operator=(const PrinterDestination&) = delete;

    // Opens the destination at the first piece, and again after a failure. Files and pipes get
    // UTF-8 with "\n" line ends, a character device code page 437 with "\r\n". A piece that
    // went out in part is completed on the retry, so the print-out holds each piece once. When
    // the path no longer leads to the open file (its folder removed, a link re-pointed), the
    // path is opened again, and fails if it leads nowhere.
    int write(std::string_view piece) override;

    const std::string& target() const { return target_; }

  private:
    struct FileIdentity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };

    int open();
    bool pathStillLeadsToOpenFile() const;
    void close();
    std::string encode(std::string_view piece) const;

    std::string target_;
    int fd_ = -1;
    pid_t child_ = -1;
    bool device_ = false;
    FileIdentity opened_;        // what the open file or device is
    std::string failedPiece_;    // the piece of the last failure,
    std::size_t failedSent_ = 0; // how many of its encoded bytes did go out,
    FileIdentity failedIn_;      // and where to
};

// The destination the environment names in LPT1, or the file "lpt1.txt" in the current folder.
std::unique_ptr<PrinterDestination> makePrinterDestination();

// The printer error number for an errno value: 68 missing device or folder, 27 no space, 57 I/O
// error, 24 time-out, 25 anything else.
int printerErrorFor(int errorNumber);

} // namespace platform
