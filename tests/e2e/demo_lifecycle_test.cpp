// How the console demo starts and ends: arguments, no terminal, signals, a terminal restored.
#include "tests/e2e/demo_fixture.h"
#include "tests/support/case_names.h"

#include <csignal>

namespace e2e {
namespace {

// Starts the demo, ends it by a signal, a key, an exception or a closed terminal, and checks how
// it died and what it left on the terminal. Where the terminal survives, its modes are compared
// with the initial ones after waitExit(), once the program has had its chance to restore them.
// Other tests run the demo without a terminal and check its status and its two output streams.
struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

class DemoSignals : public DemoTest, public testing::WithParamInterface<SignalCase> {};

// The ending signals unwind the program; the fatal ones restore from the handler. Either way
// the program dies by the signal, its screen is gone and the terminal has its modes back.
TEST_P(DemoSignals, EndsByTheSignalWithTheTerminalRestored) {
    startDemo();
    // Without this check the comparison at the end would also pass for a demo that never changed
    // the modes.
    ASSERT_NE(session.ttyModes(), session.initialTtyModes()); // the demo runs in raw mode
    session.sendSignal(GetParam().signal);
    const ExitResult end = session.waitExit();
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.signal, GetParam().signal);
    EXPECT_EQ(session.ttyModes(), session.initialTtyModes());
    EXPECT_FALSE(session.contains("Console demo")); // back from the full-screen mode
    EXPECT_TRUE(session.cursorVisible());
}

// SIGKILL could not join this list: a process can not catch it, so nothing would restore the
// terminal.
INSTANTIATE_TEST_SUITE_P(Signals, DemoSignals,
                         testing::Values(SignalCase{"SIGTERM", SIGTERM},
                                         SignalCase{"SIGINT", SIGINT}, SignalCase{"SIGHUP", SIGHUP},
                                         SignalCase{"SIGQUIT", SIGQUIT},
                                         SignalCase{"SIGSEGV", SIGSEGV},
                                         SignalCase{"SIGABRT", SIGABRT}),
                         testing_support::ReadableName());

// Byte 3 is what a terminal sends for Ctrl+C. The demo must die by SIGINT rather than exit with a
// status, so that a parent such as a shell sees the interruption.
TEST_F(DemoTest, CtrlCEndsLikeSigint) {
    startDemo();
    session.send("\x03");
    const ExitResult end = session.waitExit();
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.signal, SIGINT);
    EXPECT_EQ(session.ttyModes(), session.initialTtyModes());
}

TEST_F(DemoTest, SignalWhileReadingALineEndsIt) {
    startDemo();
    session.send(key::enter() + "abc");
    // Seeing the typed text after the prompt proves that the demo is inside readLine; a signal
    // sent earlier could reach it while it still waits for a key.
    ASSERT_TRUE(session.waitForText("Line? abc", 22));
    session.sendSignal(SIGTERM);
    const ExitResult end = session.waitExit();
    EXPECT_EQ(end.signal, SIGTERM);
    EXPECT_EQ(session.ttyModes(), session.initialTtyModes());
}

TEST_F(DemoTest, UncaughtExceptionRestoresTheTerminalThenSaysWhatHappened) {
    startDemo();
    // This key makes handleTestKey throw a runtime_error, which leaves runDemo and must end as
    // status 1.
    session.send("!");
    const ExitResult end = session.waitExit();
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_EQ(session.ttyModes(), session.initialTtyModes());
    // The message is written after the full-screen mode ended, so it stays readable.
    EXPECT_TRUE(session.contains("console_demo: failure on request")) << session.screenText();
    // The title on row 1 must be gone. The message does not match this text, as it spells the name
    // with an underscore.
    EXPECT_FALSE(session.contains("Console demo"));
}

// The key throws ProgramExit with 3 from inside the key loop; signal 0 confirms an ordinary exit
// with that status.
TEST_F(DemoTest, ProgramExitGivesItsStatus) {
    startDemo();
    session.send("x");
    const ExitResult end = session.waitExit();
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.exitCode, 3);
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(session.ttyModes(), session.initialTtyModes());
}

TEST_F(DemoTest, ClosedTerminalEndsTheProgramInsteadOfSpinning) {
    startDemo();
    // Reads from a closed terminal fail or report the end of input, so a loop that merely retried
    // would never end and waitExit() would not see an exit.
    session.closeTerminal();
    const ExitResult end = session.waitExit();
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.signal, SIGHUP); // a terminal that is gone has no modes left to restore
}

TEST_F(DemoTest, UnknownTerminalTypeIsRefusedWithAMessage) {
    // Started directly, because startDemo() would wait for a first screen that this terminal type
    // never gets.
    session.start(demoPath(), {}, {{"TERM", "no-such-terminal"}});
    const ExitResult end = session.waitExit();
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_TRUE(session.contains("console_demo: can not use this terminal"))
        << session.screenText();
    EXPECT_EQ(session.ttyModes(), session.initialTtyModes());
}

TEST(DemoWithoutTerminal, RefusesToRunWithStatus2) {
    const CapturedRun run = runWithoutTerminal(demoPath(), {});
    ASSERT_TRUE(run.exit.ended);
    EXPECT_EQ(run.exit.exitCode, 2);
    // Compared whole, so any further output on standard error fails the test too.
    EXPECT_EQ(run.err, "console_demo: needs a terminal (stdin and stdout must be a terminal)\n");
    EXPECT_EQ(run.out, "");
}

struct ArgumentCase {
    std::vector<std::string> args;
    int status;
    std::string outStart; // what stdout starts with
    std::string errStart; // what stderr starts with
};

// The case has no name field, so its arguments identify it.
void PrintTo(const ArgumentCase& c, std::ostream* os) {
    for (const auto& a : c.args) *os << a << ' ';
}

class DemoArguments : public testing::TestWithParam<ArgumentCase> {};

TEST_P(DemoArguments, AnswersWithoutATerminal) {
    const ArgumentCase& c = GetParam();
    const CapturedRun run = runWithoutTerminal(demoPath(), c.args);
    ASSERT_TRUE(run.exit.ended);
    EXPECT_EQ(run.exit.exitCode, c.status);
    EXPECT_EQ(run.out.substr(0, c.outStart.size()), c.outStart);
    EXPECT_EQ(run.err.substr(0, c.errStart.size()), c.errStart);
    // An empty expected start matches any output, since substr(0, 0) is always empty. These two
    // checks close that gap: where nothing is expected, the stream must be empty, and where text
    // is expected, it must not be.
    EXPECT_EQ(run.out.empty(), c.outStart.empty());
    EXPECT_EQ(run.err.empty(), c.errStart.empty());
}

// The last case shows that a valid option does not excuse an extra argument: "--help more" prints
// no help and names "more" as unknown.
INSTANTIATE_TEST_SUITE_P(
    Arguments, DemoArguments,
    testing::Values(
        ArgumentCase{{"--help"}, 0, "Usage: console_demo [--help | --version]\n", ""},
        ArgumentCase{{"--version"}, 0, "console_demo 1.0\n", ""},
        ArgumentCase{{"--bogus"}, 2, "", "console_demo: unknown argument '--bogus'\nUsage: "},
        ArgumentCase{{"file.txt"}, 2, "", "console_demo: unknown argument 'file.txt'\n"},
        ArgumentCase{{"--help", "more"}, 2, "", "console_demo: unknown argument 'more'\n"}),
    testing_support::ReadableName());

TEST(DemoHelp, NamesTheOptionsAndTheSummary) {
    const CapturedRun run = runWithoutTerminal(demoPath(), {"--help"});
    // This sentence comes from the ProgramInfo that the demo's main passes in, so changing it
    // there means changing it here.
    EXPECT_NE(run.out.find("Shows the terminal console at work."), std::string::npos);
    EXPECT_NE(run.out.find("--version"), std::string::npos);
}

} // namespace
} // namespace e2e
