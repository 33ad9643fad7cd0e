#pragma once
// Runs voltex or ohmtrak as a command with no terminal, its standard input fed from a text.
#include "testing/pty/pty_session.h"

#include <sstream>
#include <string>
#include <vector>

namespace e2e {

inline CapturedRun runCommand(const std::string& program, const std::vector<std::string>& args,
                              const std::string& input = "", int timeoutMs = 20000) {
    // sh feeds the text through a pipe, so that standard input is a stream of values.
    std::vector<std::string> shell = {"-c", "input=$1; shift; printf '%s' \"$input\" | \"$@\"",
                                      "sh", input, programPath(program)};
    shell.insert(shell.end(), args.begin(), args.end());
    return runWithoutTerminal("/bin/sh", shell, timeoutMs);
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::vector<std::string> fieldsOf(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
    if (!line.empty() && line.back() == separator) fields.emplace_back();
    return fields;
}

} // namespace e2e
