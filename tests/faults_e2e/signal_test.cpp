// SIGTERM, SIGINT and SIGHUP during a block table and during line entry: the program ends by
// the signal, the terminal's modes are as they were before it started, and the print-out
// ends on a whole row (a row the signal cut short is ended by a line end).
#include "tests/faults_e2e/calculator_run.h"
#include "tests/faults_e2e/printout_checks.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

namespace faults {
namespace {

constexpr const char* entryPrompt = "or press return with no input for main menu";

std::string signalName(const ::testing::TestParamInfo<int>& info) {
    return sigabbrev_np(info.param);
}

// The terminal's modes can only be compared while the terminal is still there.
void expectEndedBy(CalculatorRun& run, int signal, bool terminalOpen = true) {
    const e2e::ExitResult end = run.s.waitExit(5000);
    ASSERT_TRUE(end.ended) << run.s.screenText();
    EXPECT_EQ(end.signal, signal);
    if (terminalOpen) {
        EXPECT_EQ(run.s.ttyModes(), run.s.initialTtyModes()) << "terminal modes not restored";
    }
}

class SignalDuringTable : public ::testing::TestWithParam<int> {};

TEST_P(SignalDuringTable, EndsWithTheTerminalRestoredAndWholeRowsPrinted) {
    const std::string reference = faultlessPrintout("voltex");
    CalculatorRun run;
    const fs::path printout = run.scratch.path() / "out.txt";
    run.start(printout.string());
    run.enableHardCopy();
    run.askForTable();
    ASSERT_LT(run.holdTableMidWay(printout), reference.size()) << "the table ended too soon";
    run.s.sendSignal(GetParam()); // taken when the program goes on
    run.resume();
    expectEndedBy(run, GetParam());
    const std::string printed = readFile(printout);
    EXPECT_LT(printed.size(), reference.size());
    EXPECT_TRUE(endsOnWholeRow(printed, reference));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringTable, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         signalName);

// A manual calculation with one value done and another half typed when the signal comes.
struct LineEntryCase {
    const char* program;
    int signal; // 0: the terminal's window is closed instead
};

void PrintTo(const LineEntryCase& c, std::ostream* out) {
    *out << c.program << " " << (c.signal != 0 ? sigabbrev_np(c.signal) : "window closed");
}

std::string lineEntryName(const ::testing::TestParamInfo<LineEntryCase>& info) {
    const LineEntryCase& c = info.param;
    return std::string(c.program) + "_" + (c.signal != 0 ? sigabbrev_np(c.signal) : "WindowClosed");
}

class SignalDuringLineEntry : public ::testing::TestWithParam<LineEntryCase> {
  protected:
    // The print-out of the manual calculation of "100" alone, ended normally.
    static std::string faultlessManual(const std::string& program) {
        CalculatorRun run(program);
        const fs::path printout = run.scratch.path() / "manual.txt";
        run.start(printout.string());
        run.enableHardCopy();
        typeOneValue(run);
        run.line("");
        EXPECT_TRUE(run.atMainMenu()) << run.s.screenText();
        run.exitProgram();
        return readFile(printout);
    }
    static void typeOneValue(CalculatorRun& run) {
        run.line("3");
        ASSERT_TRUE(run.s.waitForText(entryPrompt)) << run.s.screenText();
        run.line("100");
    }
};

TEST_P(SignalDuringLineEntry, EndsWithTheTerminalRestoredAndWholeLinesPrinted) {
    const LineEntryCase c = GetParam();
    const std::string reference = faultlessManual(c.program);
    ASSERT_FALSE(reference.empty());
    CalculatorRun run(c.program);
    const fs::path printout = run.scratch.path() / "out.txt";
    run.start(printout.string());
    run.enableHardCopy();
    typeOneValue(run);
    run.s.send("25"); // typed, never ended by Return
    ASSERT_TRUE(run.s.waitForText("? 25")) << run.s.screenText();
    if (c.signal != 0) {
        run.s.sendSignal(c.signal);
        expectEndedBy(run, c.signal);
    } else {
        run.s.closeTerminal();
        expectEndedBy(run, SIGHUP, false);
    }
    EXPECT_TRUE(sameBytes(readFile(printout), reference));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SignalDuringLineEntry,
    ::testing::Values(LineEntryCase{"voltex", SIGTERM}, LineEntryCase{"voltex", SIGINT},
                      LineEntryCase{"voltex", SIGHUP}, LineEntryCase{"voltex", 0},
                      LineEntryCase{"ohmtrak", SIGTERM}, LineEntryCase{"ohmtrak", SIGHUP}),
    lineEntryName);
} // namespace
} // namespace faults
