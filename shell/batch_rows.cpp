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
    for (std::size_t i = 0; i < widths_.size(); ++i)
        widths_[i] = std::max(numberFieldWidth, displayWidth(columns_[i].heading));
}

RowWriter::~RowWriter() {
    (void)flush();
}

bool RowWriter::flush() {
    std::size_t done = 0;
    while (!failed_ && done < used_) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, used_ - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            failed_ = true;
        }
    }
    used_ = 0;
    return !failed_;
}

void RowWriter::reserve(std::size_t bytes) {
    if (used_ + bytes > buffer_.size()) (void)flush();
    if (bytes > buffer_.size()) buffer_.resize(bytes);
}

void RowWriter::put(std::string_view text) {
    reserve(text.size());
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
}

void RowWriter::separator() {
    switch (format_) {
    case BatchFormat::Text:
        put(textGap);
        break;
    case BatchFormat::Csv:
        put(",");
        break;
    case BatchFormat::Tsv:
        put("\t");
        break;
    }
}

void RowWriter::numberField(std::size_t column, double value) {
    if (column > 0) separator();
    char text[fixedTextCapacity];
    const char* end = formatFixed(text, value, columns_[column].decimals);
    const auto size = static_cast<std::size_t>(end - text);
    if (format_ == BatchFormat::Text && size < widths_[column]) {
        reserve(widths_[column]);
        std::memset(buffer_.data() + used_, ' ', widths_[column] - size);
        used_ += widths_[column] - size;
    }
    put({text, size});
}

void RowWriter::textField(std::size_t column, std::string_view text) {
    if (column > 0) separator();
    if (format_ == BatchFormat::Text) {
        const std::size_t width = displayWidth(text);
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
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    put(quoted + "\"");
}

void RowWriter::endRow(BatchStatus status) {
    separator();
    put(statusText(status));
    put("\n");
}

void RowWriter::header() {
    for (std::size_t i = 0; i < columns_.size(); ++i) textField(i, columns_[i].heading);
    separator();
    put(statusHeading);
    put("\n");
}

void RowWriter::row(const BatchConversion& c) {
    numberField(0, c.input);
    if (c.status == BatchStatus::Invalid) {
        textField(1, "");
        textField(2, "");
    } else {
        numberField(1, c.result);
        numberField(2, c.sensitivity);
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
