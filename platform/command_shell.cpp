// The command shell's built-ins: TYPE, COPY ... PRN, TIME and DATE. Nothing is handed to a
// system shell: these are the only commands the programs give.
#include "platform/command_shell.h"

#include "platform/data_files.h"
#include "platform/printed_lines.h"
#include "platform/time_date_texts.h"

#include <initializer_list>
#include <vector>

namespace platform {

namespace {

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> result;
    std::size_t pos = 0;
    while ((pos = line.find_first_not_of(" \t", pos)) != std::string_view::npos) {
        const std::size_t end = line.find_first_of(" \t", pos);
        result.emplace_back(line.substr(pos, end - pos));
        pos = end;
    }
    return result;
}

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& ch : result) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return result;
}

void sayLine(ConsoleServices& console, std::string_view text) {
    console.printText(text);
    console.newLine();
}

// The file's lines in code page 437 (from its first maxBytes), or empty after saying "File not
// found".
std::optional<std::vector<std::string>>
readDataFile(ConsoleServices& console, std::string_view name, std::size_t maxBytes = SIZE_MAX) {
    const auto path = resolveDataFile(console.dataFolder(), name);
    const auto text = path ? readTextAsCp437(*path, maxBytes) : std::nullopt;
    if (!text) {
        sayLine(console, "File not found");
        return std::nullopt;
    }
    return splitLines(*text);
}

// A help page is one screen: of a file far larger (hundreds of megabytes) only what one screen
// page can show is read.
CommandOutcome typeFile(ConsoleServices& console, std::string_view name) {
    const auto lines = readDataFile(console, name, screenPageBytes);
    if (!lines) return {CommandResult::FileNotFound, {}};
    for (const std::string& line : *lines) {
        // Character by character, as a stream: a long line wraps where the row ends.
        std::string shown;
        appendTabsExpanded(shown, line);
        for (char ch : shown) console.printText(std::string_view(&ch, 1));
        console.newLine();
    }
    return {};
}

// A copy that did not finish: what the printer holds of it is dropped before anything is said
// (the screen flushes the printer when it shows, and the fault is reported here, not again by
// the program's error handler), then the report and the count.
CommandOutcome copyFailed(ConsoleServices& console, std::initializer_list<std::string_view> report,
                          CommandOutcome outcome) {
    console.printer().port().abandon();
    for (std::string_view line : report) {
        if (!line.empty()) sayLine(console, line);
    }
    sayLine(console, "        0 file(s) copied");
    return outcome;
}

// The copy is the shell's own business: a printer failure is reported here, with the
// destination and the reason when the printer gives them, and ends the copy; it never reaches
// the program's error handler. The file is printed as it is read, a piece at a time, so a
// printable help file of any size takes little memory.
CommandOutcome copyToPrinter(ConsoleServices& console, std::string_view name) {
    const auto path = resolveDataFile(console.dataFolder(), name);
    PrinterPort& printer = console.printer().port();
    PrintedLines lines(printer);
    const auto print = [&](std::string_view text) { return lines.add(text); };
    const PieceReading reading =
        path ? readTextAsCp437InPieces(*path, print) : PieceReading::Unreadable;
    if (reading == PieceReading::Unreadable) {
        if (lines.nothingSent()) {
            sayLine(console, "File not found");
            return {CommandResult::FileNotFound, {}};
        }
        const std::string readFault = "Read fault error reading " + upper(name); // cut short
        return copyFailed(console, {readFault}, {CommandResult::FileNotFound, {}});
    }
    PrinterResult fault = lines.finish();
    if (!fault) fault = printer.flush();
    if (fault) {
        return copyFailed(console, {"Write fault error writing device PRN", fault->reason},
                          {CommandResult::PrinterFault, fault->reason});
    }
    sayLine(console, "        1 file(s) copied");
    return {};
}

bool isPrinterName(std::string_view name) {
    const std::string n = upper(name);
    return n == "PRN" || n == "PRN:" || n == "LPT1" || n == "LPT1:";
}

// Asks until the answer is empty (keep), valid (set) or refused (say why). An answer given on
// the command line ("TIME 8:15") is taken first, without showing the current value.
template <typename Parse, typename Set>
CommandOutcome askAndSet(ConsoleServices& console, std::string_view prompt,
                         std::string_view invalid, std::string_view firstAnswer, Parse parse,
                         Set set) {
    std::string answer(firstAnswer);
    bool asked = !answer.empty();
    for (;;) {
        if (!asked) answer = console.readLine(prompt, false, true);
        asked = false;
        if (answer.find_first_not_of(' ') == std::string::npos) return {};
        const auto value = parse(answer);
        if (!value) {
            sayLine(console, invalid);
            continue;
        }
        const std::optional<std::string> refusal = set(*value);
        if (!refusal) return {};
        sayLine(console, *refusal);
        return {CommandResult::ClockRefused, *refusal};
    }
}

CommandOutcome timeCommand(ConsoleServices& console, std::string_view answer) {
    SystemClock& clock = console.systemClock();
    if (answer.empty()) {
        sayLine(console, std::string("Current time is ")
                             .append(formatTime(clock.now(), TimeLayout::Hundredths)));
    }
    return askAndSet(
        console, "Enter new time: ", "Invalid time", answer, parseTimeAnswer,
        [&clock](const TimeOfDay& t) { return clock.setTime(t.hour, t.minute, t.second); });
}

CommandOutcome dateCommand(ConsoleServices& console, std::string_view answer) {
    SystemClock& clock = console.systemClock();
    if (answer.empty()) {
        sayLine(console, std::string("Current date is ")
                             .append(formatDate(clock.now(), DateLayout::WeekdayMonthFirst)));
    }
    return askAndSet(
        console, "Enter new date (mm-dd-yy): ", "Invalid date", answer, parseDateAnswer,
        [&clock](const CalendarDate& d) { return clock.setDate(d.year, d.month, d.day); });
}

} // namespace

CommandOutcome runCommand(ConsoleServices& console, std::string_view line) {
    const std::vector<std::string> args = words(line);
    if (args.empty()) return {};
    const std::string verb = upper(args[0]);
    const std::string rest = args.size() > 1 ? args[1] : "";
    if (verb == "TYPE" && args.size() == 2) return typeFile(console, args[1]);
    if (verb == "COPY" && args.size() == 3 && isPrinterName(args[2])) {
        return copyToPrinter(console, args[1]);
    }
    if (verb == "TIME" && args.size() <= 2) return timeCommand(console, rest);
    if (verb == "DATE" && args.size() <= 2) return dateCommand(console, rest);
    sayLine(console, "Bad command or file name");
    return {CommandResult::BadCommand, {}};
}

} // namespace platform
