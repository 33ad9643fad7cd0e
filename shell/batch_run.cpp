/*
 * Runs conversions without the full screen: numbers come from arguments, standard input or a
 * table, rows go to standard output and refusals to standard error. A number that parses is
 * converted and reaches writeConversion(), while a fault in the text goes to refuse(), which
 * writes a row and a message. Lines of a stream wait in ValueGroups, so a row written outside that
 * path has to drain it first to keep the input order. Each report makes the exit status 1.
 */
#include "shell/batch_run.h"

#include "platform/program_arguments.h"
#include "shell/command_number.h"
#include "shell/value_groups.h"
#include "shell/value_lines.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace shell {

namespace {

constexpr int tableDecimals = 6; // of a table value named on standard error
constexpr const char* stalledText = "the step no longer changes the value: table ended";

// A negative digits leaves each column the decimals the converter chose.
BatchColumns columnsFor(const BatchRequest& request, const BatchConverter& converter) {
    BatchColumns columns = converter.columns();
    if (request.digits >= 0)
        for (BatchColumn& column : columns) column.decimals = request.digits;
    return columns;
}

} // namespace

void BatchConverter::convertAll(std::span<const double> xs,
                                std::span<BatchConversion> conversions) const {
    for (std::size_t i = 0; i < xs.size(); ++i) conversions[i] = convert(xs[i]);
}

namespace {

// The request and the converter are held by reference and must outlive the batch; runBatch() keeps
// it only for the one call.
class Batch {
  public:
    Batch(std::string_view program, const BatchRequest& request, const BatchConverter& converter)
        : program_(program), request_(request), converter_(converter),
          rows_(STDOUT_FILENO, request.format, columnsFor(request, converter)) {}

    int run() {
        if (request_.header) rows_.header();
        int argument = 0;
        for (const std::string& value : request_.values) {
            // "-" counts as an argument too: in "1 - x" the bad value is argument 3.
            ++argument;
            if (value == "-")
                readStream();
            else
                convertText(value, "argument", argument);
        }
        if (request_.values.empty() && !request_.table) readStream();
        if (request_.table) runTable(*request_.table);
        // Flushed here rather than left to the destructor, so that a failed write can be reported
        // and change the exit status.
        if (!rows_.flush()) {
            platform::reportOutputError(program_, errno);
            return 1;
        }
        // A value out of range still has a row with its result and does not count as invalid.
        return anyInvalid_ ? 1 : 0;
    }

  private:
    void report(const char* where, long number, std::string_view text, std::string_view why) {
        anyInvalid_ = true;
        (void)rows_.flush(); // the rows before it come first where both go to one terminal
        std::fprintf(stderr, "%.*s: %s %ld: '%.*s': %.*s\n", static_cast<int>(program_.size()),
                     program_.data(), where, number, static_cast<int>(text.size()), text.data(),
                     static_cast<int>(why.size()), why.data());
    }

    // A row for what gives no result (the text as given in the input column), named on
    // standard error.
    void refuse(std::string_view rowText, const char* where, long number, std::string_view text,
                std::string_view why) {
        rows_.textRow(rowText);
        report(where, number, text, why);
    }

    void writeConversion(const BatchConversion& conversion, const char* where, long number,
                         std::string_view text) {
        if (conversion.status != BatchStatus::Invalid) {
            rows_.row(conversion);
            return;
        }
        // As given: "1e300" rather than the infinity it became.
        refuse(text, where, number, text, converter_.refusalText());
    }

    void convertValue(double x, const char* where, long number, std::string_view text) {
        writeConversion(converter_.convert(x), where, number, text);
    }

    // A row for a stream's line that is not converted, after the lines before it.
    void refuseLine(ValueGroups& waiting, std::string_view rowText, long number,
                    std::string_view text, std::string_view why) {
        // Without this the refused line's row would come out before those of earlier lines still
        // waiting.
        waiting.drain();
        refuse(rowText, "line", number, text, why);
    }

    void convertLine(ValueGroups& waiting, std::string_view text, long number) {
        const CommandNumber parsed = parseCommandNumber(text, converter_.exaSuffix());
        if (parsed.fault != NumberFault::None) {
            refuseLine(waiting, text, number, text, numberFaultText(parsed.fault));
            return;
        }
        // No row is written here; it follows when the group passes the conversion to
        // writeConversion().
        waiting.add(parsed.value, number, text);
    }

    void convertText(std::string_view text, const char* where, long number) {
        const CommandNumber parsed = parseCommandNumber(text, converter_.exaSuffix());
        if (parsed.fault != NumberFault::None) {
            refuse(text, where, number, text, numberFaultText(parsed.fault));
            return;
        }
        convertValue(parsed.value, where, number, text);
    }

    void readStream() {
        // The values read wait in groups, converted while the next are read, until the input
        // has nothing more for now.
        ValueGroups waiting(converter_,
                            [this](const BatchConversion& conversion, const GroupedLine& line) {
                                writeConversion(conversion, "line", line.number, line.text);
                            });
        ValueLines lines(STDIN_FILENO, [this, &waiting] {
            // Draining hands the waiting conversions to rows_, so it must come before the flush or
            // their rows would stay in the buffer.
            waiting.drain();
            (void)rows_.flush();
        });
        ValueLine line;
        while (lines.next(line)) {
            if (line.tooLong) {
                refuseLine(waiting, "", line.number, line.text.substr(0, 20),
                           "the line is too long");
                continue;
            }
            if (request_.column == 0) {
                convertLine(waiting, line.text, line.number);
                continue;
            }
            const std::string_view field = pickField(line.text, request_.column);
            if (field.empty()) {
                refuseLine(waiting, "", line.number, line.text, "the line has no such column");
                continue;
            }
            convertLine(waiting, field, line.number);
        }
        // At the end of input the last values may still be waiting; they are written before a read
        // failure is reported.
        waiting.drain();
        // A failed read has no text to show, so it gets a message and exit status 1 but no row.
        if (lines.readFailed())
            report("line", line.number + 1, "", "standard input could not be read");
    }

    void runTable(const BatchTable& table) {
        const bool rising = table.step > 0;
        double value = table.start;
        long row = 0;
        // The end is included: from 10 to 0 by -5 gives 10, 5 and 0. A step of 0 counts as
        // falling.
        while (rising ? value <= table.end : value >= table.end) {
            char text[platform::fixedTextCapacity];
            const char* end = platform::formatFixed(text, value, tableDecimals);
            // The conversion uses the full value; the text with six decimals only names it in a
            // message or a refused row.
            convertValue(value, "table row", ++row, {text, static_cast<std::size_t>(end - text)});
            const double next = value + table.step;
            // Far from zero a small step is lost in rounding: 1e16 + 1 is 1e16 again, and the loop
            // would never end.
            if (next == value) {
                report("table row", row, "", stalledText);
                return;
            }
            value = next;
        }
    }

    std::string_view program_;
    const BatchRequest& request_;
    const BatchConverter& converter_;
    RowWriter rows_;
    bool anyInvalid_ = false;
};

} // namespace

int runBatch(std::string_view program, const BatchRequest& request,
             const BatchConverter& converter) {
    return Batch(program, request, converter).run();
}

} // namespace shell
