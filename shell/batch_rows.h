#pragma once
// The rows of a conversion without the full screen: a header naming each column with its unit,
// then one row a value with the input, the result, the sensitivity and the status, as aligned
// text, CSV or TSV. Rows are gathered in one large buffer and written to the file descriptor
// when it fills, at flush() and at the end, so that a long stream costs few system calls and
// the same memory whatever its length.
#include "platform/fixed_format.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

enum class BatchFormat { Text, Csv, Tsv };
enum class BatchStatus { Ok, OutOfRange, Invalid };

struct BatchColumn {
    std::string heading; // "emf (mV)": its name and unit, UTF-8
    int decimals = 3;
};

// input, result and sensitivity
using BatchColumns = std::array<BatchColumn, 3>;

struct BatchConversion {
    BatchStatus status = BatchStatus::Invalid;
    double input = 0; // in the units of the columns; the result and sensitivity only when valid
    double result = 0;
    double sensitivity = 0;
};

std::string_view statusText(BatchStatus status); // "ok", "out of range", "invalid"

class RowWriter {
  public:
    RowWriter(int fd, BatchFormat format, BatchColumns columns);
    ~RowWriter(); // flushes
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    void header();
    void row(const BatchConversion& conversion);
    // A row for a text that is no number: the text in the input column, status invalid.
    void textRow(std::string_view text);

    // Writes what is gathered; false once any write failed (the error is in errno).
    [[nodiscard]] bool flush();
    bool failed() const { return failed_; }

    // A text of a few bytes kept where it can be copied as one fixed-size block.
    struct ShortText {
        static constexpr std::size_t capacity = 32;
        std::array<char, capacity> bytes{};
        std::size_t size = 0;
    };

  private:
    void reserve(std::size_t bytes);
    void put(std::string_view text);
    void separator();
    char* numberField(char* out, std::size_t column, double value) const;
    void textField(std::size_t column, std::string_view text);
    void endRow(BatchStatus status);

    int fd_;
    BatchFormat format_;
    BatchColumns columns_;
    std::array<std::size_t, 3> widths_{}; // of the text format's columns
    ShortText separator_;
    std::array<ShortText, 3> rowEnds_; // the separator, the status and the line end, by status
    std::size_t rowCapacity_ = 0;      // the most a row of numbers takes, with room to copy
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

} // namespace shell
