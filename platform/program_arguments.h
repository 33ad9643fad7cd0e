#pragma once
// The command line of a program: --help and --version for every program, and the options a
// program names in its own table (each with its help line, optionally taking a value).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ProgramOption {
    std::string_view name;  // "--table", as typed
    std::string_view value; // the value's name in the help ("FILE"); empty for a switch
    std::string_view help;  // one line for --help
};

struct ProgramInfo {
    const char* name;                            // "voltex"
    const char* version;                         // "1.0"
    const char* summary;                         // one line for --help
    const char* note = nullptr;                  // a line after the summary, if any
    std::span<const ProgramOption> options = {}; // the program's own options
};

// What to print, and the status to exit with, when the program is not to run.
struct ArgumentsOutcome {
    int status;      // the exit status
    std::string out; // for stdout
    std::string err; // for stderr
};

struct GivenOption {
    std::string_view name; // as in the program's table
    std::string value;     // empty for a switch
};

struct ParsedArguments {
    std::optional<ArgumentsOutcome> exit; // set when the program is to exit at once
    std::vector<GivenOption> given;       // the program's own options, in the order given
};

// --help or --version alone answers and exits 0; an argument that is none of the options, or
// an option without its value, is refused with the usage on stderr and status 2.
ParsedArguments handleArguments(int argc, const char* const* argv, const ProgramInfo& info);

// Writes the outcome's texts to stdout and stderr and returns its status.
int reportArguments(const ArgumentsOutcome& outcome);

} // namespace platform
