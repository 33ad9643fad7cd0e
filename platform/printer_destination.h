#pragma once
// The printer port on this system: a file, a device or a command that the print-out goes to.
#include "platform/printer.h"
#include "platform/printer_channel.h"

#include <memory>
#include <string>

namespace platform {

class PrinterDestination : public PrinterPort {
  public:
    // `target` is a path (a file, appended to, or a device) or "|command" (piped into
    // /bin/sh -c command, its own output discarded so that it cannot disturb the screen).
    explicit PrinterDestination(std::string target);
    // Sends the rows still held, ends a row left open with a line end (dropping the spaces of a
    // tab whose column never came, or closing one that a fault cut short and Esc abandoned),
    // and leaves a command to finish on its own.
    ~PrinterDestination() override;
    PrinterDestination(const PrinterDestination&) = delete;
    PrinterDestination& operator=(const PrinterDestination&) = delete;

    // Takes one piece. Files and pipes get UTF-8 with "\n" line ends, a character device code
    // page 437 with "\r\n". Only whole rows are written, several in one write(), so that two
    // programs printing to one file never mix inside a row: they are held until flush() or
    // until a few kilobytes have gathered. A failure leaves everything held; the retry of the
    // same piece (or flush) sends it, in the same file from where it stopped, or whole into a
    // new one. When what the destination already has ends inside a row (a fault cut a row
    // short and the print-out was abandoned, or the file was found so when opened), the next
    // rows begin with a line end, so that they never continue that row.
    [[nodiscard]] PrinterResult write(std::string_view piece) override;
    // Sends the rows held. Before that it looks whether the path still leads to the open file
    // and whether a command still runs: a path moved, removed or re-pointed is a failure, and
    // the retry opens the path as it is now (the rows written since the last look into a file
    // left without a name go again into the new one).
    [[nodiscard]] PrinterResult flush() override;
    void abandon() override;
    // A path as it was when the program started (a relative one made whole), or "|command".
    std::string destination() const override;

    const std::string& target() const { return target_; }

  private:
    void take(std::string_view piece);
    [[nodiscard]] PrinterResult send(bool look);
    [[nodiscard]] PrinterResult reopen();
    [[nodiscard]] PrinterFault named(PrinterFault fault) const;
    std::string encode(std::string_view text) const;
    std::string bytesToSend();

    std::string target_;
    std::string destination_;
    PrinterChannel channel_;
    std::string row_;              // the row not yet ended (code page 437)
    std::size_t rowTabSpaces_ = 0; // how many spaces at its end a tab put there
    std::string held_;             // whole rows not yet sent (code page 437)
    std::string owedAgain_;        // rows that went into a file since removed (as sent)
    std::size_t sent_ = 0;         // bytes of the rows being sent that went out
    bool rowOpen_ = false;         // what the destination has ends inside a row
    bool lineEndFirst_ = false;    // the bytes being sent begin with a line end for that row
    std::string sinceLook_;        // bytes sent since the path was last found in place
    bool reopen_ = true;           // open the path (again) before the next send
    bool retryOwed_ = false;       // the last piece failed: its retry is not taken again
    std::string failedPiece_;
};

// The destination the environment names in LPT1, or the file "lpt1.txt" in the current folder.
std::unique_ptr<PrinterDestination> makePrinterDestination();

} // namespace platform
