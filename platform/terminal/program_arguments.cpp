/*
 * Decides from the command line whether the program runs or exits, and returns the text for each
 * stream instead of printing it.
 */
#include "platform/terminal/program_arguments.h"

#include <string_view>

namespace platform::terminal {

namespace {

std::string usage(const ProgramInfo& info) {
    const std::string name = info.name;
    return "Usage: " + name + " [--help | --version]\n" + info.summary +
           "\n"
           "Runs in a terminal of at least 80 x 25.\n"
           "  --help     show this text\n"
           "  --version  show the version\n";
}

} // namespace

std::optional<ArgumentsOutcome> handleArguments(int argc, char** argv, const ProgramInfo& info) {
    if (argc <= 1) return std::nullopt;
    const std::string_view first = argv[1];
    if (argc == 2 && first == "--help") return ArgumentsOutcome{0, usage(info), ""};
    if (argc == 2 && first == "--version")
        return ArgumentsOutcome{0, std::string(info.name) + " " + info.version + "\n", ""};
    // A known option gets here only with more arguments after it, so argv[2] exists: "--help foo"
    // reports foo, and "foo bar" reports foo as well.
    const std::string bad = first == "--help" || first == "--version" ? argv[2] : argv[1];
    return ArgumentsOutcome{
        2, "", std::string(info.name) + ": unknown argument '" + bad + "'\n" + usage(info)};
}

} // namespace platform::terminal
