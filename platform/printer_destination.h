#pragma once
// The printer port on this system: a file, a device or a command that the print-out goes to.
#include "platform/printer.h"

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
    // UTF-8 with "\n" line ends, a character device code page 437 with "\r\n". Each piece is
    // written at once, but a piece of nothing but spaces (a tab) goes out with the piece after
    // it, and the path is looked at only at line ends, so a table row costs three writes and one
    // look. A piece that went out in part is completed on the retry, so the print-out holds each
    // piece once. When at a line end the path no longer leads to the open file (its folder
    // removed, a link re-pointed), it is opened again, failing if it leads nowhere, and the row
    // written so far into a file that was removed is written again into the new one.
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
    bool openFileWasRemoved() const;
    void close();
    std::string encode(std::string_view piece) const;
    void startPiece(std::string_view piece);
    int sendOwed();
    void noteWritten();

    std::string target_;
    int fd_ = -1;
    pid_t child_ = -1;
    bool device_ = false;
    FileIdentity opened_;     // what the open file or device is
    std::string spaces_;      // a tab's spaces, sent with the next piece
    std::string row_;         // what went into the open file since its last line end
    std::string owed_;        // the current piece, with what it carries along (code page 437)
    std::size_t sent_ = 0;    // how many of its encoded bytes went out
    bool failed_ = false;     // the last piece failed: a retry of it resumes
    std::string failedPiece_; // that piece
    FileIdentity failedIn_;   // and the file its first bytes went into
};

// The destination the environment names in LPT1, or the file "lpt1.txt" in the current folder.
std::unique_ptr<PrinterDestination> makePrinterDestination();

// The printer error number for an errno value: 68 missing device or folder, 27 no space, 57 I/O
// error, 24 time-out, 25 anything else.
int printerErrorFor(int errorNumber);

} // namespace platform
