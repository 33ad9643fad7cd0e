#pragma once
// The command line of a program: --help and --version for every program, the options a program
// names in its own table (each with its help line and an example, optionally taking a value, and
// optionally with a one-letter short form), and the operands a program takes after them.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ProgramOption {
    std::string_view name;           // "--table", as typed
    std::string_view value;          // the value's name in the help ("FILE"); empty for a switch
    std::string_view help;           // one line for --help
    std::string_view shortName = {}; // "-t", or empty
    std::string_view example = {};   // a whole command line using the option, for --help
};

struct ProgramInfo {
    const char* name;                            // the program's file name
    const char* version;                         // "1.0"
    const char* summary;                         // one line for --help
    const char* note = nullptr;                  // a line after the summary, if any
    std::span<const ProgramOption> options = {}; // the program's own options
    // The operands in the usage line ("[VALUE...]"); empty when the program takes none.
    std::string_view operands = {};
    std::string_view epilogue = {}; // lines after the options in --help, each ending in "\n"
};

// What to print, and the status to exit with, when the program is not to run.
struct ArgumentsOutcome {
    int status;      // the exit status
    std::string out; // for stdout
    std::string err; // for stderr
};

struct GivenOption {
    std::string_view name; // as in the program's table (the long name)
    std::string value;     // empty for a switch
};

struct ParsedArguments {
    std::optional<ArgumentsOutcome> exit; // set when the program is to exit at once
    std::vector<GivenOption> given;       // the program's own options, in the order given
    std::vector<std::string> operands;    // in the order given
};

// --help or --version alone answers and exits 0; an argument that is none of the options, or
// an option without its value, is refused with the usage on stderr and status 2. A value may
// also follow the long name after "=" ("--table=0:10:1"). When the program takes operands, an
// argument that does not start with "-", "-" alone, a negative number ("-200", "-.5") and every
// argument after "--" is an operand.
ParsedArguments handleArguments(int argc, const char* const* argv, const ProgramInfo& info);

// The usage text --help prints.
std::string usageText(const ProgramInfo& info);

// The outcome of a refused command line: "name: why", then the usage, on stderr, status 2.
ArgumentsOutcome usageError(const ProgramInfo& info, const std::string& why);

// Writes the outcome's texts to stdout and stderr and returns its status; when stdout can not
// take its text (a full disk, a closed descriptor) says so on stderr and returns 1.
int reportArguments(const ProgramInfo& info, const ArgumentsOutcome& outcome);

// "program: the output could not be written: <the error's text>" on stderr.
void reportOutputError(std::string_view program, int error);

} // namespace platform
