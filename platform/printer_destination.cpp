#include "platform/printer_destination.h"

#include "platform/cp437.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

constexpr const char* defaultFile = "lpt1.txt";
// Rows gathered beyond this go out at once, without waiting for the next frame.
constexpr std::size_t heldLimit = 3072;
// The path is looked at every frame, and at least after this many bytes.
constexpr std::size_t lookEvery = 65536;

// A path made whole against the current folder, so that the user sees which folder it is in.
std::string wholePath(const std::string& target) {
    if (target.front() == '|') return target;
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(target, error);
    return error ? target : whole.lexically_normal().string();
}

bool onlySpaces(std::string_view text) {
    return !text.empty() && text.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

PrinterDestination::PrinterDestination(std::string target) : target_(std::move(target)) {
    if (target_.empty()) target_ = defaultFile;
    destination_ = wholePath(target_);
}

PrinterDestination::~PrinterDestination() {
    if (row_.size() > rowTabSpaces_) {
        row_.resize(row_.size() - rowTabSpaces_);
        held_ += row_ + "\n";
    }
    if (held_.empty() && owedAgain_.empty() && !rowOpen_) return;
    if (reopen_ && reopen().has_value()) return;
    // The last rows go if the destination takes them at once; nobody is left to ask about a
    // fault now.
    static_cast<void>(channel_.send(bytesToSend(), sent_, false));
}

// Line by line: code page 437 has a glyph for every byte, the line end included.
std::string PrinterDestination::encode(std::string_view text) const {
    const bool device = channel_.isDevice();
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (device) {
            out += line;
        } else {
            out += cp437ToUtf8(line);
        }
        if (end == text.size()) break;
        out += device ? "\r\n" : "\n";
        start = end + 1;
    }
    return out;
}

void PrinterDestination::take(std::string_view piece) {
    const std::size_t lineEnd = piece.rfind('\n');
    if (lineEnd == std::string_view::npos) {
        row_ += piece;
        rowTabSpaces_ = onlySpaces(piece) ? rowTabSpaces_ + piece.size() : 0;
        return;
    }
    held_ += row_;
    held_ += piece.substr(0, lineEnd + 1);
    row_ = piece.substr(lineEnd + 1);
    rowTabSpaces_ = onlySpaces(row_) ? row_.size() : 0;
}

PrinterResult PrinterDestination::write(std::string_view piece) {
    const bool retry = retryOwed_ && piece == failedPiece_;
    retryOwed_ = false;
    if (!retry) take(piece);
    if (held_.size() < heldLimit && !retry) return {};
    PrinterResult result = send(sinceLook_.size() >= lookEvery);
    if (result) {
        retryOwed_ = true;
        failedPiece_ = piece;
    }
    return result;
}

PrinterResult PrinterDestination::flush() {
    retryOwed_ = false;
    return send(true);
}

void PrinterDestination::abandon() {
    row_.clear();
    rowTabSpaces_ = 0;
    held_.clear();
    owedAgain_.clear();
    sent_ = 0;
    retryOwed_ = false;
    // A row that a command was given only in part ends with that command: the next print-out
    // goes to a new one, and the end of the program starts none just to end the row.
    if (channel_.feedsCommand()) rowOpen_ = false;
}

std::string PrinterDestination::destination() const {
    return destination_;
}

// The fault with the destination's name before its reason ("lpt1.txt: Disk full").
PrinterFault PrinterDestination::named(PrinterFault fault) const {
    fault.reason = target_ + ": " + fault.reason;
    return fault;
}

// Opens the path anew; the old way stays open until the new one is there, so that what a
// FIFO holds for a reader that went away is kept for the next one.
PrinterResult PrinterDestination::reopen() {
    PrinterChannel fresh;
    if (PrinterResult fault = fresh.open(target_)) return fault;
    if (!fresh.sameFileAs(channel_)) { // a new file gets the rows whole, after its own last row
        sent_ = 0;
        rowOpen_ = fresh.openedInsideRow();
    }
    channel_ = std::move(fresh);
    reopen_ = false;
    sinceLook_.clear();
    return {};
}

// The bytes of the rows being sent. They are put together anew at every try, the same as
// before as long as some of them went out (a retry goes on from where the last try stopped).
std::string PrinterDestination::bytesToSend() {
    if (sent_ == 0) lineEndFirst_ = rowOpen_;
    std::string bytes;
    if (lineEndFirst_) bytes = channel_.isDevice() ? "\r\n" : "\n";
    return bytes + owedAgain_ + encode(held_);
}

PrinterResult PrinterDestination::send(bool look) {
    if (held_.empty() && owedAgain_.empty() && sinceLook_.empty()) return {};
    if (reopen_) {
        if (PrinterResult fault = reopen()) return named(*fault);
    } else if (look) {
        if (PrinterResult fault = channel_.checkStillThere(target_)) {
            if (channel_.fileWasRemoved()) owedAgain_ = sinceLook_ + owedAgain_;
            sinceLook_.clear();
            reopen_ = true;
            return named(*fault);
        }
        sinceLook_.clear();
    }
    if (held_.empty() && owedAgain_.empty()) return {};
    const std::string bytes = bytesToSend();
    if (PrinterResult fault = channel_.send(bytes, sent_)) {
        if (sent_ > 0) rowOpen_ = bytes[sent_ - 1] != '\n';
        reopen_ = true;
        return named(*fault);
    }
    sinceLook_ += bytes;
    held_.clear();
    owedAgain_.clear();
    sent_ = 0;
    rowOpen_ = false;
    return {};
}

std::unique_ptr<PrinterDestination> makePrinterDestination() {
    const char* named = std::getenv("LPT1");
    return std::make_unique<PrinterDestination>(named ? named : "");
}

} // namespace platform
