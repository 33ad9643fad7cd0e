// Signals during a block table, at the main menu and during line entry: the program ends by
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

// "TERM", "USR1", "RTMIN", "RTMIN_3".
std::string nameOf(int signal) {
    if (signal >= SIGRTMIN && signal <= SIGRTMAX)
        return signal == SIGRTMIN ? "RTMIN" : "RTMIN_" + std::to_string(signal - SIGRTMIN);
    return sigabbrev_np(signal);
}

std::string signalName(const ::testing::TestParamInfo<int>& info) {
    return nameOf(info.param);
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

// Every signal that asks the program to end: the table stops on a whole row.
INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringTable,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM,
                                           SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGRTMIN),
                         signalName);

// Every signal whose default action ends a process, taken at the main menu: the program ends by
// it with the terminal's modes back, out of the full-screen mode and with the cursor shown.
class EndingSignal : public ::testing::TestWithParam<int> {};

TEST_P(EndingSignal, EndsByItWithTheTerminalRestored) {
    CalculatorRun run;
    run.start((run.scratch.path() / "out.txt").string());
    ASSERT_NE(run.s.ttyModes(), run.s.initialTtyModes()); // the program runs in raw mode
    run.s.sendSignal(GetParam());
    expectEndedBy(run, GetParam());
    EXPECT_FALSE(run.s.contains("Display Help")) << "still on the full screen";
    EXPECT_TRUE(run.s.cursorVisible());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         ::testing::Values(SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT,
                                           SIGBUS, SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2, SIGALRM,
                                           SIGTERM, SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,
                                           SIGPWR, SIGSYS, SIGRTMIN, SIGRTMIN + 1, SIGRTMAX),
                         signalName);

// SIGPIPE and SIGXFSZ are ignored (the write they stand for fails instead): the program runs on.
class IgnoredSignal : public ::testing::TestWithParam<int> {};

TEST_P(IgnoredSignal, LeavesTheProgramRunning) {
    CalculatorRun run;
    run.start((run.scratch.path() / "out.txt").string());
    run.s.sendSignal(GetParam());
    EXPECT_FALSE(run.s.waitExit(300).ended);
    run.line("6"); // still answers keys
    EXPECT_EQ(run.s.textAt(15, 46, 7), "enabled") << run.s.screenText();
    run.exitProgram();
}

INSTANTIATE_TEST_SUITE_P(Signals, IgnoredSignal, ::testing::Values(SIGPIPE, SIGXFSZ), signalName);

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
