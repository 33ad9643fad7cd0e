// The printer calls and the error handler of ConsoleServices.
#include "platform/console.h"

#include <algorithm>

namespace platform {

// The column is recorded only after a write succeeds, so a handler that leaves by an exception
// keeps the old one. A retry hands over the same whole piece again.
void ConsoleServices::sendToPrinter(std::string_view piece, int columnAfter) {
    throwIfInterrupted();
    for (;;) {
        const int error = printer_.write(piece);
        if (error == 0) break;
        lastError_ = error;
        raiseError(error); // returns only when the handler asks for a retry
    }
    printerColumn_ = columnAfter;
}

void ConsoleServices::printerText(std::string_view text) {
    const std::size_t lineEnd = text.rfind('\n');
    // Only what follows the last line end moves the column: "ab\ncde" has a tail of 3 and a base
    // of 1, giving column 4, while "abc" from column 5 gives 8.
    const std::size_t tail =
        lineEnd == std::string_view::npos ? text.size() : text.size() - lineEnd - 1;
    const int base = lineEnd == std::string_view::npos ? printerColumn_ : 1;
    const auto columnAfter = static_cast<int>(std::min<std::size_t>(base + tail, 1u << 30));
    sendToPrinter(text, columnAfter);
}

void ConsoleServices::printerNumber(double value) {
    printerText(numberToText(value) + " ");
}

void ConsoleServices::printerTab(int column) {
    column = std::clamp(column, 1, 255);
    if (printerColumn_ == column) return;
    std::string piece;
    // From column 5 to 20 this is 15 spaces; from 30 to 20 it is a line end and 19 spaces, sent as
    // one piece so that a retry repeats both.
    int spaces = column - printerColumn_;
    if (printerColumn_ > column) {
        piece.push_back('\n');
        spaces = column - 1;
    }
    piece.append(static_cast<std::size_t>(spaces), ' ');
    sendToPrinter(piece, column);
}

void ConsoleServices::printerNewLine() {
    sendToPrinter("\n", 1);
}

void ConsoleServices::printerLine(std::string_view text) {
    std::string piece(text);
    piece.push_back('\n');
    sendToPrinter(piece, 1);
}

void ConsoleServices::registerErrorHandler(ErrorHandler handler) {
    handler_ = std::move(handler);
}

void ConsoleServices::raiseError(int number) {
    lastError_ = number;
    if (!handler_) throw ProgramExit{1};
    handler_(*this, number);
}

} // namespace platform
