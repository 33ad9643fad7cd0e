// The printer calls: pieces sent whole, the printer's column, a failed piece retried.
#include "platform/printer.h"

#include "platform/interrupt.h"
#include "platform/numbers.h"

#include <algorithm>

namespace platform {

PrinterOutput::PrinterOutput(PrinterPort& port, FailureHandler onFailure)
    : port_(port), onFailure_(std::move(onFailure)) {}

void PrinterOutput::send(std::string_view piece, int columnAfter) {
    // Checked once per piece, before the port is touched. The retries below do not pass here
    // again.
    throwIfInterrupted();
    for (;;) {
        const PrinterResult result = port_.write(piece);
        if (!result) break;
        failed(*result); // returns only when the piece is to be retried
    }
    // Reached only after the port took the piece. When the failure handler throws, the column
    // stays where the last sent piece left it.
    column_ = columnAfter;
}

void PrinterOutput::failed(const PrinterFault& fault) {
    // The old value is put back rather than false, so a failure nested inside the handler does not
    // clear the flag while the outer handler still runs.
    const bool outer = failing_;
    failing_ = true;
    try {
        onFailure_(fault);
    } catch (...) {
        failing_ = outer;
        throw;
    }
    failing_ = outer;
}

void PrinterOutput::flush() {
    if (failing_) return;
    for (PrinterResult result = port_.flush(); result; result = port_.flush()) failed(*result);
}

void PrinterOutput::abandon() {
    port_.abandon();
    column_ = 1;
}

void PrinterOutput::text(std::string_view text) {
    const std::size_t lineEnd = text.rfind('\n');
    const std::size_t tail =
        lineEnd == std::string_view::npos ? text.size() : text.size() - lineEnd - 1;
    // At column 5, "abc" leads to column 8, while "ab\ncde" restarts at 1 and leads to 4. The cap
    // below keeps the sum within int.
    const int base = lineEnd == std::string_view::npos ? column_ : 1;
    const auto columnAfter = static_cast<int>(std::min<std::size_t>(base + tail, 1u << 30));
    send(text, columnAfter);
}

void PrinterOutput::number(double value) {
    text(numberToText(value) + " ");
}

void PrinterOutput::tab(int column) {
    column = std::clamp(column, 1, 255);
    if (column_ == column) return;
    std::string piece;
    int spaces = column - column_;
    // A column already passed is reached on the next row: from 20, tab(10) sends a line end and
    // nine spaces.
    if (column_ > column) {
        piece.push_back('\n');
        spaces = column - 1;
    }
    piece.append(static_cast<std::size_t>(spaces), ' ');
    send(piece, column);
}

void PrinterOutput::newLine() {
    send("\n", 1);
}

void PrinterOutput::startRow() {
    if (column_ != 1) newLine();
}

void PrinterOutput::line(std::string_view text) {
    std::string piece(text);
    piece.push_back('\n');
    send(piece, 1);
}

} // namespace platform
