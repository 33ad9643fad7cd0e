/*
 * Splits the input of a descriptor into lines inside one 64 KiB buffer, and picks fields out of a
 * line. next() filters what nextLine() finds between begin_ and end_; when no line end is there,
 * fill() moves the unread bytes to the front and reads more behind them. The lines handed out are
 * views into that buffer, which is why the next call may overwrite them.
 */
#include "shell/value_lines.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace shell {

namespace {

constexpr std::size_t bufferSize = 1 << 16;
constexpr std::string_view blanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Blank or a comment. A loop, not find_first_not_of, which calls memchr once a character.
bool skipped(std::string_view line) {
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') continue;
        return c == '#';
    }
    return true;
}

} // namespace

bool ValueLines::readMayWait() const {
    pollfd input{fd_, POLLIN, 0};
    // A timeout of 0 makes poll answer at once. It gives 1 when input or the end of the input is
    // there; 0, or -1 on a failure, counts as a read that may wait.
    return ::poll(&input, 1, 0) != 1;
}

ValueLines::ValueLines(int fd, std::function<void()> beforeRead)
    : fd_(fd), beforeRead_(std::move(beforeRead)), buffer_(bufferSize) {}

bool ValueLines::fill() {
    if (ended_) return false;
    if (beforeRead_ && readMayWait()) beforeRead_();
    // Makes room at the back. A read of zero bytes would return 0 and pass for the end of the
    // input, so nextLine() deals with a full buffer before it calls this.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (n > 0) {
            end_ += static_cast<std::size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        readFailed_ = n < 0;
        ended_ = true;
        return false;
    }
}

bool ValueLines::nextLine(ValueLine& line) {
    for (;;) {
        const char* start = buffer_.data() + begin_;
        const void* newline = std::memchr(start, '\n', end_ - begin_);
        if (newline != nullptr) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - start);
            begin_ += length + 1;
            // This line end closes a line already reported as too long, so its tail is dropped
            // without being counted again.
            if (skippingRest_) {
                skippingRest_ = false;
                continue;
            }
            line = {{start, length}, ++count_, false};
            return true;
        }
        // The first full buffer of such a line is handed out under its number; further ones are
        // dropped until a line end turns up.
        if (begin_ == 0 && end_ == buffer_.size()) { // no line end in a full buffer
            const bool first = !skippingRest_;
            skippingRest_ = true;
            begin_ = end_;
            if (first) {
                line = {{start, end_}, ++count_, true};
                return true;
            }
            continue;
        }
        if (fill()) continue;
        // Whatever remains at the end is a last line without a line end, handed out like the
        // others unless it is the tail of one that was too long.
        if (begin_ == end_) return false;
        const bool rest = skippingRest_;
        line = {{buffer_.data() + begin_, end_ - begin_}, rest ? count_ : ++count_, false};
        begin_ = end_;
        if (!rest) return true;
    }
}

bool ValueLines::next(ValueLine& line) {
    while (nextLine(line))
        if (line.tooLong || !skipped(line.text)) return true;
    return false;
}

// With commas an empty field counts, so column 2 of "a,,c" is empty; with blanks a run is one
// separator, so column 2 of "a  c" is "c".
std::string_view pickField(std::string_view line, int column) {
    const bool commas = line.find(',') != std::string_view::npos;
    std::size_t position = 0;
    for (int field = 1;; ++field) {
        if (!commas) {
            position = line.find_first_not_of(" \t\r", position);
            if (position == std::string_view::npos) return {};
        }
        const std::size_t stop = line.find_first_of(commas ? "," : " \t\r", position);
        if (field == column) {
            // For the last field stop is npos, and substr cuts the oversized length to what is
            // there.
            std::string_view text = trimmed(line.substr(position, stop - position));
            // The size test keeps a lone quote, both front and back, from being stripped.
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
                text = text.substr(1, text.size() - 2);
            return text;
        }
        if (stop == std::string_view::npos) return {};
        position = stop + 1;
    }
}

} // namespace shell
