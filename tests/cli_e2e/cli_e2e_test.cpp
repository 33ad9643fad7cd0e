// voltex and ohmtrak as commands: values on the command line, tables and streams on standard
// input, read back as a script or a spreadsheet reads them.
#include "command_run.h"
#include "testing/process/child_process.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace e2e {
namespace {

TEST(Command, ConvertsValuesGivenOnTheCommandLineWithoutATerminal) {
    const CapturedRun k = runCommand("voltex", {"-t", "K", "--standard", "its90", "250", "300"});
    EXPECT_EQ(k.exit.exitCode, 0) << k.err;
    EXPECT_EQ(k.err, "");
    const auto lines = linesOf(k.out);
    ASSERT_EQ(lines.size(), 3u) << k.out;
    EXPECT_EQ(lines[0],
              "temperature (\u00b0C)      emf (mV)  sensitivity (\u00b5V/\u00b0C)  status");
    EXPECT_EQ(lines[1].substr(0, 30), "         250.000       10.1534");
    EXPECT_EQ(lines[2].substr(0, 30), "         300.000       12.2086"); // NIST: 12.209 mV
    EXPECT_EQ(lines[2].substr(lines[2].size() - 4), "  ok");

    const CapturedRun j =
        runCommand("voltex", {"-t", "J", "--standard", "its90", "--to-temperature", "--format",
                              "csv", "--no-header", "10.5m"});
    EXPECT_EQ(j.out.substr(0, 16), "10.5000,194.977,") << j.out; // NIST: 194.98 C
    const CapturedRun pt =
        runCommand("ohmtrak", {"--r0", "1k", "--format", "tsv", "--no-header", "0", "100"});
    EXPECT_EQ(linesOf(pt.out)[0].substr(0, 15), "0.000\t1000.000\t") << pt.out;
}

// A scale, a reference junction and --digits each show in the columns.
TEST(Command, ScaleJunctionAndDigitsChangeTheColumns) {
    const CapturedRun f =
        runCommand("voltex", {"--format", "csv", "-s", "F", "--reference-junction", "68",
                              "--digits", "6", "--standard", "its90", "68"});
    const auto lines = linesOf(f.out);
    ASSERT_EQ(lines.size(), 2u) << f.out << f.err;
    EXPECT_EQ(lines[0], "temperature (\u00b0F),emf (mV),sensitivity (\u00b5V/\u00b0F),status");
    EXPECT_EQ(lines[1].substr(0, 21), "68.000000,0.000000,22") << lines[1]; // junction at 20 C
}

// Every good line of a stream converts; each bad one is named with its line number.
TEST(Command, AStreamWithBadLinesConvertsEveryGoodLine) {
    const std::string input = "# logger 7\n250\nabc\n\n1,5\n100\n5000\n1e300\n-100";
    const CapturedRun run = runCommand("voltex", {"-t", "K", "--format", "csv", "-"}, input);
    EXPECT_EQ(run.exit.exitCode, 1);
    const auto lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 8u) << run.out;
    EXPECT_EQ(lines[1].substr(0, 8), "250.000,");
    EXPECT_EQ(lines[2], "abc,,,invalid");
    EXPECT_EQ(lines[3], "\"1,5\",,,invalid");
    EXPECT_EQ(lines[4].substr(0, 8), "100.000,");
    EXPECT_EQ(lines[5], "5000,,,invalid");
    EXPECT_EQ(lines[6], "1e300,,,invalid");
    EXPECT_EQ(lines[7].substr(0, 9), "-100.000,");
    const auto errors = linesOf(run.err);
    ASSERT_EQ(errors.size(), 4u) << run.err;
    EXPECT_EQ(errors[0].rfind("voltex: line 3: 'abc': not a number", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("voltex: line 5: '1,5': a comma", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2].rfind("voltex: line 7: '5000': invalid input", 0), 0u) << errors[2];
    EXPECT_EQ(errors[3].rfind("voltex: line 8: '1e300': invalid input", 0), 0u) << errors[3];
}

TEST(Command, ValuesPipedInWithNoArgumentsAreConvertedAndAColumnIsPicked) {
    const CapturedRun plain = runCommand("ohmtrak", {}, "100\n");
    EXPECT_EQ(plain.exit.exitCode, 0) << plain.err;
    EXPECT_EQ(linesOf(plain.out).at(1).substr(0, 32), "         100.000         138.500")
        << plain.out;
    const CapturedRun column = runCommand("voltex", {"--column", "2", "--no-header"},
                                          "10:00:00, 0, x\n10:00:01 ,100,y\n10:00:02,z\n");
    EXPECT_EQ(column.exit.exitCode, 1);
    const auto lines = linesOf(column.out);
    ASSERT_EQ(lines.size(), 3u) << column.out;
    EXPECT_EQ(lines[0].substr(0, 30), "           0.000        0.0000");
    EXPECT_EQ(lines[1].substr(0, 30), "         100.000        4.0953");
    EXPECT_NE(column.err.find("line 3: 'z': not a number"), std::string::npos) << column.err;
}

// A logger's slow stream is answered line by line, not when it ends, in either direction.
TEST(Command, ASlowStreamIsAnsweredAsItComes) {
    struct Slow {
        const char* first;
        const char* direction;
        const char* row; // the start of the first value's row
    };
    for (const Slow& slow :
         {Slow{"250", "--from-temperature", "         250.000       10.1515"},
          Slow{"10.1515m", "--to-temperature", "     10.1515           250.000"}}) {
        platform::graphics::ChildProcess run(
            {"/bin/sh", "-c", "(echo \"$1\"; sleep 4; echo 300) | \"$0\" -t K --no-header \"$2\" -",
             programPath("voltex"), slow.first, slow.direction});
        std::string line;
        ASSERT_TRUE(run.readLine(line, 3000)) << slow.direction; // before the second value
        EXPECT_EQ(line.substr(0, 30), slow.row);
        run.terminate();
    }
}

// A long stream gives the rows its values give one by one on the command line, byte for byte,
// in their order among the lines that are no numbers: values across each range and beyond it
// at both ends, enough of them that they are converted in several groups while the next are
// read, in both directions, under both standards, with a reference junction, and ohmtrak's.
TEST(Command, AStreamGivesTheRowsOfItsValuesGivenOneByOne) {
    struct Run {
        const char* program;
        std::vector<std::string> options;
        double first;
        double step;
        const char* suffix;
    };
    constexpr int values = 9000;
    const Run runs[] = {
        {"voltex", {"-t", "K", "--to-temperature"}, -14, 0.0085, "m"},
        {"voltex", {"-t", "K", "--from-temperature"}, -300, 0.197, ""},
        {"voltex", {"-t", "K", "--to-temperature", "--reference-junction", "23"}, -14, 0.0085, "m"},
        {"voltex", {"-t", "N", "--to-temperature", "--standard", "its90"}, -6, 0.0067, "m"},
        {"ohmtrak", {"--to-temperature"}, 0, 0.05, ""},
    };
    for (const Run& r : runs) {
        std::vector<std::string> args = r.options;
        for (const char* option : {"--format", "csv", "--no-header"}) args.emplace_back(option);
        const std::size_t optionCount = args.size();
        std::string stream;
        std::vector<std::size_t> badRows; // where a line that is no number is, among the rows
        for (int i = 0; i < values; ++i) {
            char text[32];
            std::snprintf(text, sizeof text, "%.4f%s", r.first + r.step * i, r.suffix);
            args.emplace_back(text);
            stream += std::string(text) + "\n";
            if (i == 13 || i == 5000 || i == values - 1) {
                badRows.push_back(static_cast<std::size_t>(i) + badRows.size() + 1);
                stream += "abc\n";
            }
        }
        const std::string what = r.program + (" " + r.options.back());
        const CapturedRun oneByOne = runCommand(r.program, args);
        args.resize(optionCount);
        args.emplace_back("-");
        const CapturedRun streamed = runCommand(r.program, args, stream);
        std::vector<std::string> expected = linesOf(oneByOne.out);
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(values)) << what << oneByOne.err;
        for (std::size_t row : badRows)
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(row), "abc,,,invalid");
        EXPECT_EQ(linesOf(streamed.out), expected) << what;
        EXPECT_NE(oneByOne.err, "") << what << ": values refused at the ends";
        EXPECT_EQ(linesOf(streamed.err).size(), linesOf(oneByOne.err).size() + badRows.size())
            << what;
        EXPECT_EQ(streamed.exit.exitCode, 1) << what;
    }
}

// The table's rows and the inverse of each: the CSV reads back into the same numbers.
TEST(Command, CsvReadsBackIntoTheSameNumbers) {
    const CapturedRun table = runCommand("voltex", {"-t", "K", "--standard", "its90", "--format",
                                                    "csv", "--table", "-200:1300:7.5"});
    ASSERT_EQ(table.exit.exitCode, 0) << table.err;
    const auto rows = linesOf(table.out);
    ASSERT_EQ(rows.size(), 202u);
    std::string emfs;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto fields = fieldsOf(rows[i], ',');
        ASSERT_EQ(fields.size(), 4u) << rows[i];
        EXPECT_DOUBLE_EQ(std::stod(fields[0]), -200 + 7.5 * static_cast<double>(i - 1));
        EXPECT_EQ(fields[3], "ok");
        emfs += fields[1] + "m\n";
    }
    const CapturedRun back = runCommand(
        "voltex", {"-t", "K", "--standard", "its90", "--to-temperature", "--format", "csv", "-"},
        emfs);
    ASSERT_EQ(back.exit.exitCode, 0) << back.err;
    const auto backRows = linesOf(back.out);
    ASSERT_EQ(backRows.size(), rows.size());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto there = fieldsOf(rows[i], ',');
        const auto again = fieldsOf(backRows[i], ',');
        EXPECT_EQ(again[0], there[1]); // the EMF as it was written
        // 0.05 microvolt of rounding in the EMF is at most 0.005 degree at type K's slope.
        EXPECT_NEAR(std::stod(again[1]), std::stod(there[0]), 0.005) << rows[i];
        EXPECT_NEAR(std::stod(again[2]), std::stod(there[2]), 0.01) << rows[i];
    }
}

struct Refusal {
    const char* program;
    std::vector<std::string> args;
    int status;
    const char* message; // the start of standard error
};

TEST(Command, BadOptionsAndValuesAreRefusedWithAReason) {
    const Refusal cases[] = {
        {"voltex", {"-t", "Q", "1"}, 2, "voltex: --type takes S, R, J, K, T, E, B or N, not 'Q'"},
        {"voltex", {"--table", "", "-t", "K"}, 2, "voltex: --table takes START:END:STEP"},
        {"voltex", {"--table", "0:100:0"}, 2, "voltex: --table: the step '0' does not advance"},
        {"voltex", {"--table", "1e20:1e21:1"}, 2, "voltex: --table: the step '1' does not"},
        {"voltex", {"--table", "0:100:-5"}, 2, "voltex: --table: the step '-5' has the wrong"},
        {"voltex", {"--table", "0:1,5:1"}, 2, "voltex: --table: END '1,5': a comma"},
        {"voltex", {"--reference-junction", "1,5", "1"}, 2, "voltex: --reference-junction '1,5'"},
        {"voltex", {"--format", "xml", "1"}, 2, "voltex: --format takes text, csv or tsv"},
        {"voltex", {"--digits", "12", "1"}, 2, "voltex: --digits takes a whole number"},
        {"voltex", {"--scale", "X", "1"}, 2, "voltex: --scale takes C, F, K or R"},
        {"voltex", {"--column", "0", "-"}, 2, "voltex: --column takes a field number"},
        {"voltex", {"--column", "2", "5"}, 2, "voltex: --column picks a field"},
        {"voltex", {"--bogus"}, 2, "voltex: unknown argument '--bogus'"},
        {"voltex", {"1,5"}, 1, "voltex: argument 1: '1,5': a comma is not a decimal point"},
        {"voltex", {"1e300"}, 1, "voltex: argument 1: '1e300': invalid input"},
        {"voltex", {"-t", "B", "--to-temperature", "-1m"}, 1, "voltex: argument 1: '-1m'"},
        {"ohmtrak", {"--r0", "0", "1"}, 2, "ohmtrak: --r0 '0': a nominal resistance"},
        {"ohmtrak", {"--r0", "1d300", "1"}, 2, "ohmtrak: --r0 '1d300': a nominal resistance"},
        {"ohmtrak", {"--r0", "1e300", "1"}, 2, "ohmtrak: --r0 '1e300': E is the prefix exa"},
        {"ohmtrak", {"--r0", "1,5k", "1"}, 2, "ohmtrak: --r0 '1,5k': a comma"},
        {"ohmtrak", {"--coefficients", "1,2", "1"}, 2, "ohmtrak: --coefficients takes"},
        {"ohmtrak", {"--coefficients", "-1,0,0", "1"}, 2, "ohmtrak: --coefficients '-1,0,0':"},
        {"ohmtrak", {"1e3"}, 1, "ohmtrak: argument 1: '1e3': E is the prefix exa"},
        {"ohmtrak", {"--to-temperature", "0"}, 1, "ohmtrak: argument 1: '0': invalid input"},
    };
    for (const Refusal& c : cases) {
        const CapturedRun run = runCommand(c.program, c.args);
        EXPECT_EQ(run.exit.exitCode, c.status) << c.message << "\n" << run.err;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    }
    // With no terminal and nothing to convert the output options have nothing to act on.
    const CapturedRun nothing = runWithoutTerminal(programPath("voltex"), {"--format", "csv"});
    EXPECT_EQ(nothing.exit.exitCode, 2);
    EXPECT_EQ(nothing.err.rfind("voltex: --format, --digits", 0), 0u) << nothing.err;
}

// An answer that can not be written (a full disk, a closed standard output) is an error with
// its reason on standard error, never a silent success: the help and version texts of all
// three programs and the calculators' conversions alike.
TEST(Command, OutputThatCanNotBeWrittenIsAnErrorWithItsReason) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    struct Answer {
        const char* program;
        std::vector<std::string> args;
    };
    const Answer answers[] = {
        {"voltex", {"--help"}},         {"voltex", {"--version"}}, {"ohmtrak", {"--help"}},
        {"ohmtrak", {"--version"}},     {"horolux", {"--help"}},   {"horolux", {"--version"}},
        {"voltex", {"-t", "K", "250"}}, {"ohmtrak", {"100"}},
    };
    struct Output {
        const char* redirection;
        const char* reason;
    };
    const Output outputs[] = {{">/dev/full", "No space left on device"},
                              {">&-", "Bad file descriptor"}};
    for (const Output& output : outputs) {
        for (const Answer& answer : answers) {
            std::vector<std::string> shell = {"-c",
                                              std::string("\"$0\" \"$@\" ") + output.redirection,
                                              programPath(answer.program)};
            shell.insert(shell.end(), answer.args.begin(), answer.args.end());
            const CapturedRun run = runWithoutTerminal("/bin/sh", shell);
            const std::string what =
                std::string(answer.program) + " " + answer.args[0] + " " + output.redirection;
            EXPECT_EQ(run.exit.exitCode, 1) << what;
            EXPECT_EQ(run.err, std::string(answer.program) +
                                   ": the output could not be written: " + output.reason + "\n")
                << what;
        }
    }
}

TEST(Command, HelpNamesEveryOptionWithAnExampleThePrinterAndTheHelpPages) {
    for (const char* program : {"voltex", "ohmtrak"}) {
        const CapturedRun help = runCommand(program, {"--help"});
        EXPECT_EQ(help.exit.exitCode, 0);
        for (const char* text :
             {"--to-temperature", "--scale", "--table", "--column", "--format", "--digits",
              "--header", "--no-header", "LPT1", "Help pages", "man "})
            EXPECT_NE(help.out.find(text), std::string::npos) << program << ": " << text;
        std::size_t options = 0;
        std::size_t examples = 0;
        for (const std::string& line : linesOf(help.out)) {
            if (line.rfind("  -", 0) == 0 || line.rfind("      --", 0) == 0) ++options;
            if (line.find("e.g. ") != std::string::npos) ++examples;
        }
        EXPECT_EQ(examples + 2, options) << help.out; // all but --help and --version
    }
}

} // namespace
} // namespace e2e
