/*
 * Lays out conversion rows in one buffer and writes it out when it runs short of room. Text goes
 * through put(), which reserves its own space; numbers and row ends are written by pointer, so
 * room for them is reserved first. Widths, separators and row ends are worked out once in the
 * constructor to keep the work for each row small. A failed write is remembered in failed_, and
 * what is gathered later is dropped.
 */
#include "shell/batch_rows.h"

#include "platform/utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace shell {

namespace {

constexpr std::size_t bufferSize = 1 << 18;
constexpr std::size_t numberFieldWidth = 12; // in the text format, at least
constexpr std::string_view textGap = "  ";
constexpr std::string_view statusHeading = "status";
constexpr std::size_t shortCapacity = RowWriter::ShortText::capacity;

// Longer text is cut at 32 bytes. The longest row end, two spaces, "out of range" and a line end,
// takes 15.
RowWriter::ShortText shortText(std::string_view text) {
    RowWriter::ShortText t;
    t.size = std::min(text.size(), t.bytes.size());
    std::copy_n(text.begin(), t.size, t.bytes.begin());
    return t;
}

std::string_view separatorText(BatchFormat format) {
    switch (format) {
    case BatchFormat::Text:
        return textGap;
    case BatchFormat::Csv:
        return ",";
    case BatchFormat::Tsv:
        return "\t";
    }
    return "";
}

// Copies a short text as one block of fixed size (a few vector moves, no call into the C
// library); out has room for the whole block, and the bytes beyond the text are written over
// by what follows or never sent.
char* putShort(char* out, const RowWriter::ShortText& text) {
    std::memcpy(out, text.bytes.data(), shortCapacity);
    return out + text.size;
}

// Characters as a terminal shows them: UTF-8 continuation bytes take no room.
std::size_t displayWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return !platform::isUtf8Continuation(static_cast<unsigned char>(c));
    }));
}

} // namespace

std::string_view statusText(BatchStatus status) {
    switch (status) {
    case BatchStatus::Ok:
        return "ok";
    case BatchStatus::OutOfRange:
        return "out of range";
    case BatchStatus::Invalid:
        return "invalid";
    }
    return "";
}

RowWriter::RowWriter(int fd, BatchFormat format, BatchColumns columns)
    : fd_(fd), format_(format), columns_(std::move(columns)), buffer_(bufferSize) {
    separator_ = shortText(separatorText(format_));
    // rowEnds_ is indexed by the value of the status, so a new status needs a larger array and an
    // entry in this list.
    for (BatchStatus status : {BatchStatus::Ok, BatchStatus::OutOfRange, BatchStatus::Invalid})
        rowEnds_[static_cast<std::size_t>(status)] =
            shortText(std::string(separatorText(format_)) + std::string(statusText(status)) + "\n");
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        widths_[i] = std::max(numberFieldWidth, displayWidth(columns_[i].heading));
        // Each number may need its padding, its digits and a whole 32-byte block for the
        // separator, of which only 1 or 2 bytes stay.
        rowCapacity_ += widths_[i] + platform::fixedTextCapacity + shortCapacity;
    }
}

// A failure can not be returned from here, so a caller who must know calls flush() before.
RowWriter::~RowWriter() {
    (void)flush();
}

bool RowWriter::flush() {
    std::size_t done = 0;
    while (!failed_ && done < used_) {
        // write() may take just a part, so the loop goes on from done; a signal (EINTR) makes it
        // try again.
        const ssize_t n = ::write(fd_, buffer_.data() + done, used_ - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            failed_ = true;
        }
    }
    // Emptied after a failure too, so reserve() can count on free room.
    used_ = 0;
    return !failed_;
}

void RowWriter::reserve(std::size_t bytes) {
    // Flushing comes first, as it sets used_ to 0; the buffer grows only for a piece larger than
    // all of it.
    if (used_ + bytes > buffer_.size()) (void)flush();
    if (bytes > buffer_.size()) buffer_.resize(bytes);
}

void RowWriter::put(std::string_view text) {
    reserve(text.size());
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
}

void RowWriter::separator() {
    put({separator_.bytes.data(), separator_.size});
}

// The number, right-aligned in its column in the text format, at out, where rowCapacity_ bytes
// are free; returns the end. The digits go straight into the buffer: this runs for every value
// of a stream.
char* RowWriter::numberField(char* out, std::size_t column, double value) const {
    if (column > 0) out = putShort(out, separator_);
    const std::size_t width = format_ == BatchFormat::Text ? widths_[column] : 0;
    return platform::formatFixedAligned(out, value, columns_[column].decimals, width);
}

void RowWriter::textField(std::size_t column, std::string_view text) {
    if (column > 0) separator();
    if (format_ == BatchFormat::Text) {
        const std::size_t width = displayWidth(text);
        // Padding goes in front. Text wider than its column is written whole and pushes the row
        // out of line.
        if (width < widths_[column]) put(std::string(widths_[column] - width, ' '));
        put(text);
        return;
    }
    if (format_ == BatchFormat::Tsv) {
        std::string field(text);
        std::replace(field.begin(), field.end(), '\t', ' ');
        put(field);
        return;
    }
    if (text.find_first_of(",\"") == std::string_view::npos) {
        put(text);
        return;
    }
    // Quotes are doubled inside the field: a"b,c becomes "a""b,c".
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    put(quoted + "\"");
}

void RowWriter::endRow(BatchStatus status) {
    // putShort() copies the whole block, so room for 32 bytes is needed even for a shorter row
    // end.
    reserve(shortCapacity);
    used_ = static_cast<std::size_t>(
        putShort(buffer_.data() + used_, rowEnds_[static_cast<std::size_t>(status)]) -
        buffer_.data());
}

void RowWriter::header() {
    for (std::size_t i = 0; i < columns_.size(); ++i) textField(i, columns_[i].heading);
    separator();
    put(statusHeading);
    put("\n");
}

void RowWriter::row(const BatchConversion& c) {
    // Room for three numbers is made before the pointer is taken, since reserve() can move the
    // buffer.
    reserve(rowCapacity_);
    char* const start = buffer_.data();
    char* out = numberField(start + used_, 0, c.input);
    if (c.status != BatchStatus::Invalid) {
        out = numberField(out, 1, c.result);
        out = numberField(out, 2, c.sensitivity);
    }
    // Must be set before textField(), which adds at used_.
    used_ = static_cast<std::size_t>(out - start);
    if (c.status == BatchStatus::Invalid) {
        textField(1, "");
        textField(2, "");
    }
    endRow(c.status);
}

void RowWriter::textRow(std::string_view text) {
    textField(0, text);
    textField(1, "");
    textField(2, "");
    endRow(BatchStatus::Invalid);
}

} // namespace shell
