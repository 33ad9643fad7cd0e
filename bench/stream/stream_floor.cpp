// The floor of a stream conversion: reads each value of standard input as voltex does (lines,
// comments, the number with its prefix) and writes it back in the same rows with the same
// formatting (the value in every number column), converting nothing. What voltex takes beyond
// this is the conversion itself.
#include "shell/batch_rows.h"
#include "shell/command_number.h"
#include "shell/value_lines.h"

#include <unistd.h>

int main() {
    shell::RowWriter rows(STDOUT_FILENO, shell::BatchFormat::Text,
                          {{{"temperature (\xC2\xB0"
                             "C)",
                             3},
                            {"emf (mV)", 4},
                            {"sensitivity (\xC2\xB5V/\xC2\xB0"
                             "C)",
                             3}}});
    rows.header();
    shell::ValueLines lines(STDIN_FILENO, [&rows] { (void)rows.flush(); });
    shell::ValueLine line;
    while (lines.next(line)) {
        const shell::CommandNumber number = shell::parseCommandNumber(line.text, false);
        if (number.fault != shell::NumberFault::None) {
            rows.textRow(line.text);
            continue;
        }
        rows.row({shell::BatchStatus::Ok, number.value, number.value, number.value});
    }
    return rows.flush() ? 0 : 1;
}
