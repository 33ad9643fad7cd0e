// The terminal as the calculators meet it: a type that can not show the screen, LINES and
// COLUMNS left in the environment, and a terminal that goes away in the middle of a table.
#include "tests/faults_e2e/calculator_run.h"
#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <csignal>

namespace faults {
namespace {

struct TermCase {
    const char* program;
    const char* term; // nullptr: TERM is not set
    const char* message;
};

void PrintTo(const TermCase& c, std::ostream* out) {
    *out << c.program << " " << (c.term != nullptr ? c.term : "unset");
}

class UnusableTerminal : public ::testing::TestWithParam<TermCase> {};

// Refused before anything is sent to the terminal: the one line is all the screen shows, and
// the terminal's modes were never changed.
TEST_P(UnusableTerminal, IsRefusedWithOneLineBeforeTheTerminalIsTouched) {
    const TermCase& c = GetParam();
    e2e::StartOptions options;
    options.program = e2e::programPath(c.program);
    options.env = {{"TERM", c.term != nullptr ? c.term : ""}};
    e2e::PtySession s;
    s.start(options);
    const e2e::ExitResult end = s.waitExit(5000);
    ASSERT_TRUE(end.ended) << s.screenText();
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_EQ(e2e::trimmedRow(s, 1), std::string(c.program) + ": " + c.message);
    for (int row = 2; row <= s.rows(); ++row) EXPECT_EQ(e2e::trimmedRow(s, row), "") << row;
    EXPECT_EQ(s.ttyModes(), s.initialTtyModes());
}

INSTANTIATE_TEST_SUITE_P(
    Types, UnusableTerminal,
    ::testing::Values(
        TermCase{"voltex", "dumb", "can not use this terminal: TERM=dumb can not move the cursor"},
        TermCase{"ohmtrak", "dumb", "can not use this terminal: TERM=dumb can not move the cursor"},
        TermCase{"voltex", "no-such-terminal", "can not use this terminal (is TERM right?)"},
        TermCase{"voltex", nullptr, "can not use this terminal: TERM is not set"}),
    testing_support::ReadableName());

// The size the terminal has against the one LINES and COLUMNS claim.
struct SizeCase {
    int rows;
    int cols;
    const char* lines;
    const char* columns;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.cols << "x" << c.rows << " claimed " << c.columns << "x" << c.lines;
}

class ExportedSize : public ::testing::TestWithParam<SizeCase> {
  protected:
    // The main menu as a terminal of the case's real size shows it, with the variables given.
    static std::string mainMenu(const e2e::EnvOverrides& env) {
        const SizeCase& c = GetParam();
        CalculatorRun run;
        EXPECT_TRUE(
            e2e::startCalculator(run.s, "voltex", env, run.scratch.path().string(), c.rows, c.cols))
            << run.s.screenText();
        return run.s.screenText() + "cursor " + std::to_string(run.s.cursorRow()) + "," +
               std::to_string(run.s.cursorCol()) + "\n";
    }
};

TEST_P(ExportedSize, DoesNotOverrideTheTerminalsOwnSize) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(mainMenu({{"LINES", c.lines}, {"COLUMNS", c.columns}}), mainMenu({}));
}

INSTANTIATE_TEST_SUITE_P(Claimed, ExportedSize,
                         ::testing::Values(SizeCase{25, 80, "10", "40"},
                                           SizeCase{24, 80, "25", "80"},
                                           SizeCase{30, 100, "25", "80"}),
                         testing_support::ReadableName());

// A terminal that goes away during a long table while no SIGHUP reaches the program (it is not
// the terminal's controlling process, as under a multiplexer or a redirection to another
// terminal): its reads and writes fail, and the program ends instead of running on.
TEST(TerminalGone, DuringALongTableTheProgramEnds) {
    e2e::ScratchFolder scratch = e2e::testScratchFolder("faults_e2e_");
    e2e::StartOptions options;
    options.program = e2e::programPath("voltex");
    options.env = {{"LPT1", (scratch.path() / "out.txt").string()}};
    options.workingDir = scratch.path().string();
    options.controllingTerminal = false;
    e2e::PtySession s;
    s.start(options);
    ASSERT_TRUE(e2e::atMainMenu(s)) << s.screenText();
    for (const char* line : {"4", "0", "1000", "0.00001"}) e2e::typeLine(s, line);
    ASSERT_TRUE(s.waitForText("OK ? (Y/N)")) << s.screenText();
    const std::size_t before = s.bytesReceived();
    s.send("y");
    ASSERT_TRUE(s.waitFor([before](const e2e::PtySession& t) {
        return t.bytesReceived() > before + 20000; // the table is under way
    })) << s.screenText();
    s.closeTerminal();
    // A generous bound: only a program that runs on exceeds it.
    const e2e::ExitResult end = s.waitExit(10000);
    ASSERT_TRUE(end.ended) << "still running after the terminal went away";
    EXPECT_EQ(end.signal, SIGHUP); // as when the terminal's hang-up reaches it
}

} // namespace
} // namespace faults
