// The text screen, the keys and the error handler of ConsoleServices.
#include "platform/console.h"

#include "platform/interrupt.h"
#include "platform/numbers.h"

#include <algorithm>
#include <ctime>

namespace platform {

namespace {

// The coarse monotonic clock: a read of the time the kernel last kept (a few milliseconds of
// resolution, well within a frame), without a read of the hardware counter. Every output call
// checks it, so its cost counts in long tables.
std::uint64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
           static_cast<std::uint64_t>(now.tv_nsec);
}

// Long output is sent at most this often, so it scrolls visibly without a frame per line.
constexpr std::uint64_t framePeriodNs = 16'000'000;

constexpr int maxLineLength = 255;

// An empty poll of the keys that follows another one this soon waits a little for a key.
constexpr std::uint64_t pollingGapNs = 50'000'000;
constexpr int pollingWaitMs = 10;

} // namespace

ConsoleServices::ConsoleServices(TextSurface& surface, ConsoleBackend& backend,
                                 PrinterPort& printer, SystemClock& clock,
                                 std::filesystem::path dataFolder)
    : surface_(surface), backend_(backend), clock_(clock), dataFolder_(std::move(dataFolder)),
      printer_(printer, [this](const PrinterFault& fault) { raiseError(fault); }) {}

Cell ConsoleServices::blankCell() const {
    return Cell{' ', fg_, bg_};
}

void ConsoleServices::beginOutput() {
    throwIfInterrupted();
    presentIfDue();
}

void ConsoleServices::nextRow() {
    cursor_.column = 1;
    if (cursor_.row < surface_.rows()) {
        ++cursor_.row;
    } else {
        cursor_.row = surface_.rows(); // also after the grid became smaller
        surface_.scrollUp(blankCell());
    }
    dirty_ = true;
}

// Characters from the cursor on in the current colours, on the next row where one would go
// past the last column. One loop for a whole text: tables write many short texts a row.
void ConsoleServices::putChars(std::string_view text) {
    if (text.empty()) return;
    const int columns = surface_.columns();
    Cell cell = blankCell();
    for (char ch : text) {
        if (cursor_.column > columns) nextRow();
        cell.ch = static_cast<unsigned char>(ch);
        surface_.put(cursor_.row, cursor_.column, cell);
        ++cursor_.column;
    }
    dirty_ = true;
}

void ConsoleServices::eraseLastChar() {
    if (cursor_.column > 1) {
        --cursor_.column;
    } else if (cursor_.row > 1) {
        --cursor_.row;
        cursor_.column = surface_.columns();
    } else {
        return;
    }
    surface_.put(cursor_.row, cursor_.column, blankCell());
    dirty_ = true;
}

void ConsoleServices::clearScreen() {
    beginOutput();
    surface_.clear(blankCell());
    cursor_.row = 1;
    cursor_.column = 1;
    dirty_ = true;
}

void ConsoleServices::moveCursor(std::optional<int> row, std::optional<int> column) {
    beginOutput();
    if (row) cursor_.row = std::clamp(*row, 1, surface_.rows());
    if (column) cursor_.column = std::clamp(*column, 1, surface_.columns());
    dirty_ = true;
}

void ConsoleServices::setColour(std::optional<Foreground> foreground,
                                std::optional<Colour> background) {
    beginOutput();
    if (foreground) fg_ = *foreground;
    if (background) bg_ = *background;
}

void ConsoleServices::showCursor(bool visible) {
    beginOutput();
    cursor_.visible = visible;
    dirty_ = true;
}

void ConsoleServices::printText(std::string_view text) {
    beginOutput();
    const auto length = static_cast<int>(std::min<std::size_t>(text.size(), 1u << 30));
    const int room = surface_.columns() - cursor_.column + 1;
    if (length > room && length <= surface_.columns() && cursor_.column > 1) nextRow();
    putChars(text);
}

void ConsoleServices::newLine() {
    beginOutput();
    nextRow();
}

void ConsoleServices::tabTo(int column) {
    beginOutput();
    column = std::clamp(column, 1, surface_.columns());
    if (cursor_.column > column) nextRow();
    if (cursor_.column >= column) return;
    const Cell blank = blankCell();
    for (; cursor_.column < column; ++cursor_.column)
        surface_.put(cursor_.row, cursor_.column, blank);
    dirty_ = true;
}

void ConsoleServices::printNumber(double value) {
    printText(numberToText(value) + " ");
}

void ConsoleServices::presentIfDue() {
    if (!dirty_) return;
    if (monotonicNs() - lastPresentNs_ >= framePeriodNs) present();
}

void ConsoleServices::present() {
    printer_.flush(); // paper is never behind the screen by more than a frame
    backend_.present(cursor_);
    dirty_ = false;
    lastPresentNs_ = monotonicNs();
}

Key ConsoleServices::readKey() {
    throwIfInterrupted();
    if (dirty_) present();
    const bool polling = monotonicNs() - lastEmptyPollNs_ < pollingGapNs;
    Key key = backend_.waitKey(polling ? pollingWaitMs : 0);
    throwIfInterrupted();
    lastEmptyPollNs_ = key.isNone() ? monotonicNs() : 0;
    return key;
}

Key ConsoleServices::waitKey() {
    throwIfInterrupted();
    present();
    for (;;) {
        Key key = backend_.waitKey(-1);
        throwIfInterrupted();
        if (!key.isNone()) return key;
    }
}

Key ConsoleServices::keyTypedAhead() {
    beginOutput();
    const std::uint64_t now = monotonicNs();
    if (lastTypedAheadNs_ != 0 && now - lastTypedAheadNs_ < framePeriodNs) return {};
    Key key = backend_.typedAhead();
    throwIfInterrupted();
    lastTypedAheadNs_ = key.isNone() ? now : 0; // after a key, the next one may follow at once
    return key;
}

// The back end keeps the time, so that a back end on a fake clock gets the whole wait in one.
Key ConsoleServices::waitKeyFor(int timeoutMs) {
    throwIfInterrupted();
    present();
    Key key = backend_.waitKey(std::max(timeoutMs, 0));
    throwIfInterrupted();
    return key;
}

// The cursor shows where the typing goes, whatever the program chose before; its own choice
// comes back on every way out (a trap or a signal may end the line early).
std::string ConsoleServices::readLine(std::string_view prompt, bool questionMark, bool newLineAfter,
                                      std::size_t maxLength) {
    maxLength = std::min<std::size_t>(maxLength, maxLineLength);
    struct CursorShownWhileTyping {
        ConsoleServices& console;
        bool wasVisible;
        ~CursorShownWhileTyping() {
            console.cursor_.visible = wasVisible;
            console.dirty_ = true;
        }
    } typing{*this, cursor_.visible};
    cursor_.visible = true;
    printText(prompt);
    if (questionMark) printText("? ");
    std::string line;
    for (;;) {
        const Key key = waitKey();
        if (!key.isCharacter()) continue;
        const unsigned char ch = key.charCode();
        if (key == keys::Return) break;
        if (key == keys::Backspace || ch == 127) {
            if (line.empty()) continue;
            line.pop_back();
            beginOutput();
            eraseLastChar();
        } else if (ch >= 32 && line.size() < maxLength) {
            line.push_back(static_cast<char>(ch));
            printText(std::string_view(&line.back(), 1));
        }
    }
    if (newLineAfter) newLine();
    return line;
}

void ConsoleServices::registerErrorHandler(ErrorHandler handler) {
    handler_ = std::move(handler);
}

void ConsoleServices::raiseError(const RunTimeError& error) {
    if (!handler_) throw ProgramExit{1};
    handler_(*this, error);
}

} // namespace platform
