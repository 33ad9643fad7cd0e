/*
 * Cuts text arriving in arbitrary chunks into lines and writes them to a port, with tabs expanded.
 * add splits at CR, LF or the end-of-file character, append gathers a line, and endLine and send
 * pass it on. The first fault sticks and stops further output; finish closes a line left open and
 * returns the result.
 */
#include "platform/printed_lines.h"

#include "platform/interrupt.h"

namespace platform {

namespace {

constexpr std::size_t tabWidth = 8;
constexpr char dosEndOfFile = 26;
constexpr std::size_t longestPiece = 4096;

} // namespace

void appendTabsExpanded(std::string& out, std::string_view text, std::size_t before) {
    for (char ch : text) {
        if (ch != '\t') {
            out.push_back(ch);
            continue;
        }
        // With "ab" already in the line, a tab adds 6 spaces; at column 8 it adds a full 8.
        out.append(tabWidth - (before + out.size()) % tabWidth, ' ');
    }
}

bool PrintedLines::add(std::string_view text) {
    while (!text.empty() && !endOfFile_ && !fault_) {
        // CR LF counts as one line end, even when split between two calls.
        if (afterCr_ && text.front() == '\n') text.remove_prefix(1);
        afterCr_ = false;
        const std::size_t end = text.find_first_of(std::string_view("\r\n\x1A", 3));
        append(text.substr(0, end));
        if (end == std::string_view::npos) break;
        if (text[end] == dosEndOfFile) {
            endOfFile_ = true;
            break;
        }
        afterCr_ = text[end] == '\r';
        open_ = true;
        endLine();
        text.remove_prefix(end + 1);
    }
    return !fault_;
}

PrinterResult PrintedLines::finish() {
    if (open_ && !fault_) endLine();
    return fault_;
}

void PrintedLines::append(std::string_view part) {
    if (part.empty()) return;
    open_ = true;
    appendTabsExpanded(line_, part, column_);
    if (line_.size() < longestPiece) return;
    send(line_);
    column_ += line_.size();
    line_.clear();
}

void PrintedLines::endLine() {
    line_ += '\n';
    send(line_);
    line_.clear();
    column_ = 0;
    open_ = false;
}

void PrintedLines::send(std::string_view piece) {
    if (fault_) return;
    throwIfInterrupted();
    fault_ = port_.write(piece);
    sent_ = sent_ || !fault_;
}

} // namespace platform
