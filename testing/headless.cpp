// The headless back end: scripted keys, a printer in memory and a settable clock.
#include "testing/headless.h"

namespace platform {

void ScriptedKeys::present(const CursorState& cursor) {
    ++presents_;
    lastCursor_ = cursor;
}

Key ScriptedKeys::waitKey(int timeoutMs) {
    // An empty script ends the test just for a read that would wait for ever. A read with a limit
    // gets an empty Key at once, and no real time passes.
    if (keys_.empty()) {
        if (timeoutMs < 0) throw KeysExhausted{};
        return {};
    }
    Key key = keys_.front();
    keys_.pop_front();
    return key;
}

Key ScriptedKeys::typedAhead() {
    if (aheadKeys_.empty()) return {};
    Key key = aheadKeys_.front();
    aheadKeys_.pop_front();
    return key;
}

void ScriptedKeys::typeAhead(const Key& key) {
    aheadKeys_.push_back(key);
}

void ScriptedKeys::push(const Key& key) {
    keys_.push_back(key);
}

void ScriptedKeys::type(std::string_view text) {
    for (char ch : text) keys_.push_back(Key::character(ch));
}

void ScriptedKeys::typeLine(std::string_view text) {
    type(text);
    keys_.push_back(keys::Return);
}

PrinterResult MemoryPrinter::write(std::string_view piece) {
    // A failing write returns before either record is touched, so text_ and pieces_ hold accepted
    // pieces alone. After failNext(2, fault) two writes return the fault and the third is
    // recorded.
    if (failCount_ > 0) {
        --failCount_;
        ++failures_;
        return fault_;
    }
    text_.append(piece);
    pieces_.emplace_back(piece);
    return {};
}

void MemoryPrinter::failNext(int count, PrinterFault fault) {
    // A second call replaces the pending count and fault; it does not add to them.
    failCount_ = count;
    fault_ = std::move(fault);
}

std::optional<std::string> FakeClock::setTime(int hour, int minute, int second) {
    if (refusal_) return refusal_;
    time_.hour = hour;
    time_.minute = minute;
    time_.second = second;
    ++sets_;
    return std::nullopt;
}

std::optional<std::string> FakeClock::setDate(int year, int month, int day) {
    if (refusal_) return refusal_;
    time_.year = year;
    time_.month = month;
    time_.day = day;
    ++sets_;
    return std::nullopt;
}

// console is declared last in the struct, so the members handed to it are already constructed.
HeadlessConsole::HeadlessConsole(std::filesystem::path dataFolder, int rows, int columns)
    : grid(rows, columns), console(grid, keys, printer, clock, std::move(dataFolder)) {}

std::string HeadlessConsole::text(int r, int c, int length) const {
    const std::string line = grid.rowText(r);
    // Columns count from 1. substr cuts a length that runs over: in a row text of 80 characters, c
    // = 78 with length 10 gives 3.
    if (c < 1 || c > static_cast<int>(line.size()) || length <= 0) return {};
    return line.substr(static_cast<std::size_t>(c - 1), static_cast<std::size_t>(length));
}

} // namespace platform
