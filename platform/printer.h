#pragma once
// The printer: the port that takes code page 437 text, and the printer calls a program makes,
// which keep the printer's column and retry a failed piece through the error handler.
#include "platform/printer_error.h"

#include <functional>
#include <string_view>

namespace platform {

// The printer port. write() sends one whole piece of code page 437 text ("\n" is a line end)
// and gives the fault when the piece did not go out. After a fault the same piece is offered
// again by a retry.
class PrinterPort {
  public:
    virtual ~PrinterPort() = default;
    [[nodiscard]] virtual PrinterResult write(std::string_view piece) = 0;
    // Sends what the port holds now (a port may hold rows for a moment to write each one
    // whole). The console calls it before it shows the screen.
    [[nodiscard]] virtual PrinterResult flush() { return {}; }
    // Forgets what is held and not yet sent: the print-out was abandoned at the dialog.
    virtual void abandon() {}
    // Where the print-out goes, for the user: a whole path, or "|command" for a command that
    // takes it; empty when the port cannot say.
    virtual std::string destination() const { return {}; }
};

// The printer calls. Each call is one piece, sent whole; when the port refuses it, onFailure
// runs with the fault and, when it returns, the same piece is offered again. onFailure
// may instead leave by a non-local exit (platform/non_local_exits.h), and so may every call here.
class PrinterOutput {
  public:
    using FailureHandler = std::function<void(const PrinterFault& fault)>;
    PrinterOutput(PrinterPort& port, FailureHandler onFailure);

    void text(std::string_view text);
    void number(double value); // numberToText(value) followed by a space
    void tab(int column);      // by the printer's own column
    void newLine();
    void line(std::string_view text); // a text and its line end as one piece
    // A line end when the printer is not at column 1, so that what follows (a heading) starts
    // a row of its own and never continues one left open.
    void startRow();
    int column() const { return column_; }
    PrinterPort& port() { return port_; }
    // Sends what the port holds, through onFailure as a piece; does nothing while onFailure
    // runs (its dialog shows the screen, which flushes).
    void flush();
    // The failed piece and what the port holds are dropped; the next piece starts a row.
    void abandon();

  private:
    void send(std::string_view piece, int columnAfter);
    void failed(const PrinterFault& fault);

    PrinterPort& port_;
    FailureHandler onFailure_;
    int column_ = 1;
    bool failing_ = false; // onFailure runs
};

} // namespace platform
