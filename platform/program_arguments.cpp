/*
 * Turns a command line into options and operands, or into a finished outcome: an exit status with
 * text for standard output and standard error. The scan goes left to right and stops at the first
 * argument it cannot accept, dropping what it had gathered. Parsing prints nothing itself; a
 * separate reporting step writes the outcome and gives the exit status. The program's one option
 * table drives both the matching and the usage text, so a new entry shows up in both.
 */
#include "platform/program_arguments.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

constexpr ProgramOption helpOption{"--help", "", "show this text"};
constexpr ProgramOption versionOption{"--version", "", "show the version"};

bool anyShortName(const std::vector<ProgramOption>& all) {
    return std::any_of(all.begin(), all.end(),
                       [](const ProgramOption& o) { return !o.shortName.empty(); });
}

std::string optionColumn(const ProgramOption& option, bool shortNames) {
    std::string column;
    // Once one option has a short name, those without get four blanks, the width of "-x, ", so
    // that the long names line up.
    if (shortNames)
        column = option.shortName.empty() ? "    " : std::string(option.shortName) + ", ";
    column.append(option.name);
    if (!option.value.empty()) column.append(" ").append(option.value);
    return column;
}

std::string optionLines(const ProgramInfo& info) {
    std::vector<ProgramOption> all{helpOption, versionOption};
    all.insert(all.end(), info.options.begin(), info.options.end());
    const bool shortNames = anyShortName(all);
    // The widest column must be known before the first line is written. With "--version" (9
    // characters) as the widest, help texts start after 2 + 9 + 2 = 13 characters, and the example
    // line is indented by the same width + 4.
    std::size_t width = 0;
    for (const auto& option : all) width = std::max(width, optionColumn(option, shortNames).size());
    std::string lines;
    for (const auto& option : all) {
        std::string column = optionColumn(option, shortNames);
        column.resize(width + 2, ' ');
        lines.append("  ").append(column).append(option.help).append("\n");
        if (!option.example.empty()) {
            lines.append(width + 4, ' ').append("e.g. ").append(option.example).append("\n");
        }
    }
    return lines;
}

ParsedArguments refused(const ProgramInfo& info, const std::string& why) {
    return {usageError(info, why), {}, {}};
}

ParsedArguments unknown(const ProgramInfo& info, std::string_view argument) {
    return refused(info, "unknown argument '" + std::string(argument) + "'");
}

const ProgramOption* findOption(const ProgramInfo& info, std::string_view name) {
    const auto found =
        std::find_if(info.options.begin(), info.options.end(), [&](const ProgramOption& o) {
            // Without the emptiness test, an empty argument would match the first option that has
            // no short name.
            return o.name == name || (!o.shortName.empty() && o.shortName == name);
        });
    return found == info.options.end() ? nullptr : &*found;
}

bool isHelpOrVersion(std::string_view argument) {
    return argument == helpOption.name || argument == versionOption.name;
}

// "-", "-200", "-.5" and anything not starting with "-".
bool looksLikeOperand(std::string_view argument) {
    if (argument.empty() || argument[0] != '-' || argument.size() == 1) return true;
    // Looks past a leading point: "-.5" is judged by its 5, while "-." and "-x" are not operands.
    // Only this one character is tested, so "-5x" passes as an operand too.
    const char next = argument[1] == '.' && argument.size() > 2 ? argument[2] : argument[1];
    return std::isdigit(static_cast<unsigned char>(next)) != 0;
}

} // namespace

std::string usageText(const ProgramInfo& info) {
    std::string text = std::string("Usage: ") + info.name + " [--help | --version]";
    if (!info.options.empty()) text += " [OPTION...]";
    if (!info.operands.empty()) text.append(" ").append(info.operands);
    text.append("\n").append(info.summary).append("\n");
    if (info.note != nullptr) text.append(info.note).append("\n");
    return text + optionLines(info) + std::string(info.epilogue);
}

ArgumentsOutcome usageError(const ProgramInfo& info, const std::string& why) {
    return {2, "", std::string(info.name) + ": " + why + "\n" + usageText(info)};
}

ParsedArguments handleArguments(int argc, const char* const* argv, const ProgramInfo& info) {
    // Also covers an argc of 0, so argv[1] is read only when it exists.
    if (argc <= 1) return {};
    const std::string_view first = argv[1];
    if (argc == 2 && first == helpOption.name)
        return {ArgumentsOutcome{0, usageText(info), ""}, {}, {}};
    if (argc == 2 && first == versionOption.name) {
        return {
            ArgumentsOutcome{0, std::string(info.name) + " " + info.version + "\n", ""}, {}, {}};
    }
    // --help and --version stand alone: whatever follows them is refused.
    if (isHelpOrVersion(first)) return unknown(info, argv[2]);
    const bool takesOperands = !info.operands.empty();
    ParsedArguments parsed;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Operands are tried before options, so in a program that takes operands an option named
        // like "-1" would never be matched. After "--" everything is an operand, a second "--"
        // included.
        if (takesOperands && (optionsEnded || looksLikeOperand(argument))) {
            parsed.operands.emplace_back(argument);
            continue;
        }
        if (takesOperands && argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        // Only long names take a value after "=": "--width=80" splits into "--width" and "80", but
        // "-w=80" is looked up whole. The split is at the first "=", so later ones stay in the
        // value.
        const bool inline_ = argument.starts_with("--") && equals != std::string_view::npos;
        const ProgramOption* option =
            findOption(info, inline_ ? argument.substr(0, equals) : argument);
        // A value attached to an option that takes none is refused, even an empty one as in
        // "--name=".
        if (option == nullptr || (inline_ && option->value.empty())) return unknown(info, argument);
        if (option->value.empty()) {
            parsed.given.push_back({option->name, ""});
        } else if (inline_) {
            parsed.given.push_back({option->name, std::string(argument.substr(equals + 1))});
        } else if (i + 1 == argc) {
            return refused(info, "option '" + std::string(option->name) + "' needs a value (" +
                                     std::string(option->value) + ")");
        } else {
            // The next argument is the value whatever it looks like, a leading "-" included, and
            // the increment keeps the loop from reading it again. Repeated options are all kept,
            // in order.
            parsed.given.push_back({option->name, argv[++i]});
        }
    }
    return parsed;
}

int reportArguments(const ProgramInfo& info, const ArgumentsOutcome& outcome) {
    errno = 0;
    // The flush makes a full disk or closed pipe show up here, while the exit status can still
    // tell of it.
    const bool written = std::fputs(outcome.out.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    // Saved at once, because the write to stderr below may change errno.
    const int error = errno;
    std::fputs(outcome.err.c_str(), stderr);
    if (written) return outcome.status;
    reportOutputError(info.name, error);
    return 1;
}

void reportOutputError(std::string_view program, int error) {
    // The length is passed because a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s: the output could not be written: %s\n",
                 static_cast<int>(program.size()), program.data(), std::strerror(error));
}

} // namespace platform
