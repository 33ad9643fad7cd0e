#pragma once
// Values read one a line from a file descriptor: through one fixed buffer, so that memory stays
// the same whatever the length of the input. Blank lines and lines whose first character that
// is not blank is "#" are skipped; a field of a CSV or whitespace-separated line can be picked.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace shell {

struct ValueLine {
    std::string_view text; // without its line end; valid until the next call
    long number = 0;       // counted from 1 over every line, skipped ones included
    bool tooLong = false;  // longer than the buffer: text is its beginning only
};

class ValueLines {
  public:
    // beforeRead runs before a read of the descriptor that may wait for input (none is there
    // yet): the caller sends what it has written so far, so that a slow stream is answered as
    // it comes. A file, or a pipe with input waiting in it, is read on without it.
    ValueLines(int fd, std::function<void()> beforeRead);

    // The next line that is not skipped; false at the end of the input (or on a read error,
    // which readFailed() tells).
    bool next(ValueLine& line);
    bool readFailed() const { return readFailed_; }

  private:
    bool fill(); // false at the end of the input
    bool readMayWait() const;
    bool nextLine(ValueLine& line);

    int fd_;
    std::function<void()> beforeRead_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    long count_ = 0;
    bool ended_ = false;
    bool readFailed_ = false;
    bool skippingRest_ = false; // the rest of a line that was too long
};

// Field `column` (from 1) of a line: split at commas when the line has one, else at runs of
// blanks; blanks and one pair of double quotes around the field are removed. Empty when the
// line has fewer fields.
std::string_view pickField(std::string_view line, int column);

} // namespace shell
