#pragma once
// A conversion without the full screen: values given on the command line, a table from a
// start to an end point in steps, and values read one a line from standard input, each turned
// into one row of output. A value that gives no result is named on standard error with where
// it came from, and the rest go on.
#include "shell/batch_rows.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// What a calculator converts, in the direction and scale chosen.
class BatchConverter {
  public:
    virtual ~BatchConverter() = default;
    virtual BatchColumns columns() const = 0; // with their own numbers of decimals
    // x as given, its SI prefix applied: a temperature in the chosen scale, or the sensor
    // quantity in volts or ohms.
    virtual BatchConversion convert(double x) const = 0;
    // convert for each of xs into the same place of conversions (as long as xs). A converter
    // that is quicker with many values at once does them together; by default one by one.
    virtual void convertAll(std::span<const double> xs,
                            std::span<BatchConversion> conversions) const;
    virtual bool exaSuffix() const = 0; // E is a prefix (10^15) in this program's numbers
    // Why a value gives no result: "outside the range of type K, -270 to 1372 C".
    virtual std::string refusalText() const = 0;
};

struct BatchTable {
    double start = 0;
    double end = 0;
    double step = 0; // advances from start towards end
};

struct BatchRequest {
    std::vector<std::string> values; // in order; "-" reads standard input at that place
    std::optional<BatchTable> table; // after the values
    BatchFormat format = BatchFormat::Text;
    int digits = -1; // decimals of every number column; -1: the columns' own
    bool header = true;
    int column = 0; // of each line read: 0 the whole line, else the field from 1
};

// Writes the rows to standard output. 0 when every value converted (values out of range
// included), 1 when any value gave no result or the output could not be written.
int runBatch(std::string_view program, const BatchRequest& request,
             const BatchConverter& converter);

} // namespace shell
