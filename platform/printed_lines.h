#pragma once
// Code page 437 text made into printed lines as it arrives, in pieces of any size: what COPY
// sends to the printer.
#include "platform/printer.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Appends the text to `out`, the end of its line so far (after `before` characters of it that
// are no longer there), with its tabs made spaces up to the next multiple of eight.
void appendTabsExpanded(std::string& out, std::string_view text, std::size_t before = 0);

// Each line end of the text ("\n", "\r\n" or a lone "\r") is printed as "\n", with the line
// before it in one piece and its tabs expanded; a line without an end is ended by finish().
// Nothing from a DOS end-of-file mark (character 26) on is printed. A line longer than some
// kilobytes goes out in several pieces, so a file without line ends is never held whole.
// After a write fails nothing more is sent.
class PrintedLines {
  public:
    explicit PrintedLines(PrinterPort& port) : port_(port) {}
    // False once a write has failed.
    bool add(std::string_view text);
    // Ends a line left open; the fault of the write that failed, if one did.
    PrinterResult finish();
    bool nothingSent() const { return !sent_; }

  private:
    void append(std::string_view part);
    void endLine();
    void send(std::string_view piece);

    PrinterPort& port_;
    std::string line_;       // the current line's text not yet sent, tabs expanded
    std::size_t column_ = 0; // characters of the current line already sent
    bool open_ = false;      // the current line has begun
    bool afterCr_ = false;   // the last line end was a "\r", which a "\n" may complete
    bool endOfFile_ = false; // the end-of-file mark has come
    PrinterResult fault_;
    bool sent_ = false;
};

} // namespace platform
