#include "platform/program_arguments.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

constexpr ProgramOption helpOption{"--help", "", "show this text"};
constexpr ProgramOption versionOption{"--version", "", "show the version"};

std::string optionColumn(const ProgramOption& option) {
    std::string column(option.name);
    if (!option.value.empty()) column.append(" ").append(option.value);
    return column;
}

std::string optionLines(const ProgramInfo& info) {
    std::vector<ProgramOption> all{helpOption, versionOption};
    all.insert(all.end(), info.options.begin(), info.options.end());
    std::size_t width = 0;
    for (const auto& option : all) width = std::max(width, optionColumn(option).size());
    std::string lines;
    for (const auto& option : all) {
        std::string column = optionColumn(option);
        column.resize(width + 2, ' ');
        lines.append("  ").append(column).append(option.help).append("\n");
    }
    return lines;
}

std::string usage(const ProgramInfo& info) {
    std::string text = std::string("Usage: ") + info.name + " [--help | --version]";
    if (!info.options.empty()) text += " [OPTION...]";
    text.append("\n").append(info.summary).append("\n");
    if (info.note != nullptr) text.append(info.note).append("\n");
    return text + optionLines(info);
}

ParsedArguments refused(const ProgramInfo& info, const std::string& why) {
    return {ArgumentsOutcome{2, "", std::string(info.name) + ": " + why + "\n" + usage(info)}, {}};
}

ParsedArguments unknown(const ProgramInfo& info, std::string_view argument) {
    return refused(info, "unknown argument '" + std::string(argument) + "'");
}

const ProgramOption* findOption(const ProgramInfo& info, std::string_view name) {
    const auto found = std::find_if(info.options.begin(), info.options.end(),
                                    [&](const ProgramOption& o) { return o.name == name; });
    return found == info.options.end() ? nullptr : &*found;
}

bool isHelpOrVersion(std::string_view argument) {
    return argument == helpOption.name || argument == versionOption.name;
}

} // namespace

ParsedArguments handleArguments(int argc, const char* const* argv, const ProgramInfo& info) {
    if (argc <= 1) return {};
    const std::string_view first = argv[1];
    if (argc == 2 && first == helpOption.name) return {ArgumentsOutcome{0, usage(info), ""}, {}};
    if (argc == 2 && first == versionOption.name) {
        return {ArgumentsOutcome{0, std::string(info.name) + " " + info.version + "\n", ""}, {}};
    }
    // --help and --version stand alone: whatever follows them is refused.
    if (isHelpOrVersion(first)) return unknown(info, argv[2]);
    ParsedArguments parsed;
    for (int i = 1; i < argc; ++i) {
        const ProgramOption* option = findOption(info, argv[i]);
        if (option == nullptr) return unknown(info, argv[i]);
        if (option->value.empty()) {
            parsed.given.push_back({option->name, ""});
            continue;
        }
        if (i + 1 == argc) {
            return refused(info, "option '" + std::string(option->name) + "' needs a value (" +
                                     std::string(option->value) + ")");
        }
        parsed.given.push_back({option->name, argv[++i]});
    }
    return parsed;
}

int reportArguments(const ArgumentsOutcome& outcome) {
    std::fputs(outcome.out.c_str(), stdout);
    std::fputs(outcome.err.c_str(), stderr);
    return outcome.status;
}

} // namespace platform
