// Destinations that can never take the print-out: the printer dialog comes at the first heading,
// its fourth line names the destination and why, R shows it again while nothing has changed,
// and Esc goes back to the main menu with hard copy still on.
#include "tests/faults_e2e/calculator_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace faults {
namespace {

constexpr const char* dialogFirst = "Your printer is not responding as it should.";
constexpr const char* dialogLast = "Press R to try again, or Esc to return to main menu.";
constexpr const char* fifoName = "lpt1.fifo"; // made in the working folder, with no reader

struct Destination {
    const char* name; // the case's name
    const char* program;
    const char* lpt1;     // relative names are in the program's working folder
    const char* whyShown; // the dialog's fourth line
};

void PrintTo(const Destination& d, std::ostream* out) {
    *out << d.program << " with LPT1=" << d.lpt1;
}

class PrinterDialog : public ::testing::TestWithParam<Destination> {
  protected:
    // Hard copy on and option 3 started: its heading is the first print-out.
    void startHeading() {
        run.start(GetParam().lpt1);
        run.enableHardCopy();
        run.line("3");
    }
    // The row under the dialog's three lines, or "" when the dialog is not the last thing shown.
    std::string fourthLine() {
        if (!run.s.waitForText(dialogLast, 0, 8000)) return "";
        const int last = run.rowWith(dialogLast);
        return last < run.s.rows() ? e2e::trimmedRow(run.s, last + 1) : "";
    }
    int dialogsShown() const {
        int shown = 0;
        for (int r = 1; r <= run.s.rows(); ++r)
            shown += run.s.rowText(r).find(dialogFirst) != std::string::npos;
        return shown;
    }

    CalculatorRun run{GetParam().program};
};

TEST_P(PrinterDialog, NamesTheDestinationAndWhyAndEscReturnsToTheMenu) {
    if (std::string(GetParam().lpt1) == fifoName) {
        ASSERT_EQ(::mkfifo((run.scratch.path() / fifoName).c_str(), 0600), 0);
    }
    startHeading();
    EXPECT_EQ(fourthLine(), GetParam().whyShown) << run.s.screenText();
    run.s.send("R");
    ASSERT_TRUE(run.s.waitFor([this](const e2e::PtySession&) { return dialogsShown() == 2; }, 8000))
        << run.s.screenText();
    EXPECT_EQ(fourthLine(), GetParam().whyShown) << run.s.screenText();
    run.s.send(e2e::key::esc());
    ASSERT_TRUE(run.atMainMenu()) << run.s.screenText();
    EXPECT_EQ(run.s.textAt(15, 46, 7), "enabled");
    run.exitProgram();
}

const Destination destinations[] = {
    {"FifoWithoutReader", "voltex", "lpt1.fifo", "lpt1.fifo: no program reads it"},
    {"CommandThatFails", "voltex", "|false", "|false: the command exited with status 1"},
    {"ControllingTerminal", "voltex", "/dev/tty",
     "/dev/tty: the program's own terminal is not a printer"},
    {"OwnTerminalByAnotherName", "voltex", "/dev/stdin",
     "/dev/stdin: the program's own terminal is not a printer"},
    {"OhmtrakFifoWithoutReader", "ohmtrak", "lpt1.fifo", "lpt1.fifo: no program reads it"},
    {"OhmtrakCommandThatFails", "ohmtrak", "|false", "|false: the command exited with status 1"},
    {"OhmtrakControllingTerminal", "ohmtrak", "/dev/tty",
     "/dev/tty: the program's own terminal is not a printer"},
};

INSTANTIATE_TEST_SUITE_P(Destinations, PrinterDialog, ::testing::ValuesIn(destinations),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace faults
