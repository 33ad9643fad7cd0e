// The printer destination fails in the middle of a block table: a folder removed, a full
// device, a command that stops reading. The dialog appears; R after mending completes the
// print-out exactly as a run without the fault would have made it; Esc goes back to the menu
// with only whole rows on paper.
#include "tests/faults_e2e/calculator_run.h"
#include "tests/faults_e2e/printout_checks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace faults {
namespace {

constexpr const char* dialogLine = "Your printer is not responding as it should.";

class PrinterFault : public ::testing::Test {
  protected:
    void SetUp() override {
        reference = faultlessPrintout("voltex");
        ASSERT_GT(reference.size(), 100000u);
        fs::create_directories(folder());
    }
    fs::path folder() const { return run.scratch.path() / "printer"; }
    fs::path printout() const { return folder() / "out.txt"; }

    // Hard copy on, the table started and held mid-way; gives the print-out's size then.
    std::uintmax_t tableHeldMidWay(const std::string& lpt1, const fs::path& paper) {
        run.start(lpt1);
        run.enableHardCopy();
        run.askForTable();
        const std::uintmax_t held = run.holdTableMidWay(paper);
        EXPECT_GT(held, 1000u) << "the table has not begun";
        EXPECT_LT(held, reference.size()) << "the table ended before the fault";
        return held;
    }
    bool dialogShown() { return run.s.waitForText(dialogLine, 0, 5000); }
    void escapeToMenu() {
        run.s.send(e2e::key::esc());
        ASSERT_TRUE(run.atMainMenu()) << run.s.screenText();
        EXPECT_EQ(run.s.textAt(15, 46, 7), "enabled");
    }

    CalculatorRun run;
    std::string reference;
};

// Swaps a symbolic link to a new target in one step, as a user re-pointing a device would.
void pointLink(const fs::path& link, const fs::path& target) {
    const fs::path fresh = link.string() + ".new";
    fs::remove(fresh);
    fs::create_symlink(target, fresh);
    fs::rename(fresh, link);
}

// The printer's folder is removed in the middle of the table; a second name keeps the bytes
// printed so far, as a backup would. Gives that name once the dialog shows.
class FolderRemoved : public PrinterFault {
  protected:
    fs::path removeFolderMidTable() {
        tableHeldMidWay(printout().string(), printout());
        const fs::path kept = run.scratch.path() / "kept.txt";
        fs::create_hard_link(printout(), kept);
        fs::remove_all(folder());
        run.resume();
        EXPECT_TRUE(dialogShown()) << run.s.screenText();
        return kept;
    }
};

TEST_F(FolderRemoved, PutBackAndRetriedCompletesThePrintOut) {
    const fs::path kept = removeFolderMidTable();
    EXPECT_TRUE(endsOnWholeRow(readFile(kept), reference));
    fs::create_directories(folder());
    fs::rename(kept, printout());
    run.s.send("R");
    ASSERT_TRUE(run.tableEnded()) << run.s.screenText();
    EXPECT_TRUE(sameBytes(readFile(printout()), reference));
}

TEST_F(FolderRemoved, EscLeavesOnlyWholeRows) {
    const fs::path kept = removeFolderMidTable();
    escapeToMenu();
    EXPECT_TRUE(endsOnWholeRow(readFile(kept), reference));
    EXPECT_FALSE(fs::exists(folder())) << "nothing more was printed after Esc";
}

// LPT1 names a link that is turned to /dev/full in the middle of the table.
class FullDevice : public PrinterFault {
  protected:
    void fillDeviceMidTable() {
        pointLink(link(), printout());
        tableHeldMidWay(link().string(), printout());
        pointLink(link(), "/dev/full");
        run.resume();
        EXPECT_TRUE(dialogShown()) << run.s.screenText();
    }
    fs::path link() const { return run.scratch.path() / "lpt1"; }
};

TEST_F(FullDevice, MendedAndRetriedCompletesThePrintOut) {
    fillDeviceMidTable();
    run.s.send(" "); // any other key shows the dialog again, and nothing is printed
    ASSERT_TRUE(run.s.waitFor([](const e2e::PtySession& s) {
        int shown = 0;
        for (int r = 1; r <= s.rows(); ++r)
            shown += s.rowText(r).find(dialogLine) != std::string::npos;
        return shown == 2;
    })) << run.s.screenText();
    pointLink(link(), printout());
    run.s.send("r");
    ASSERT_TRUE(run.tableEnded()) << run.s.screenText();
    EXPECT_TRUE(sameBytes(readFile(printout()), reference));
}

TEST_F(FullDevice, EscLeavesOnlyWholeRows) {
    fillDeviceMidTable();
    escapeToMenu();
    EXPECT_TRUE(endsOnWholeRow(readFile(printout()), reference));
}

TEST_F(PrinterFault, CommandThatStopsReadingGivesTheDialogAndEscStartsAfresh) {
    // The command takes the first 100000 bytes and quits in the middle of the table.
    constexpr std::size_t taken = 100000;
    const fs::path paper = run.scratch.path() / "taken.txt";
    run.start("|head -c " + std::to_string(taken) + " >> '" + paper.string() + "'");
    run.enableHardCopy();
    run.askForTable();
    run.s.send("y");
    ASSERT_TRUE(dialogShown()) << run.s.screenText();
    escapeToMenu();
    const std::string first = readFile(paper);
    EXPECT_TRUE(sameBytes(first, reference.substr(0, taken)));
    // The next print-out starts a new command and begins with a whole heading.
    run.calculateOneValue("100");
    run.exitProgram();
    // The program does not wait for the command: it finishes on its own a moment later.
    const std::string row = "  +100.00C" + std::string(20, ' ') + "  +4.095mV\n";
    for (int i = 0; i < 2000 && readFile(paper).find(row, first.size()) == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string after = readFile(paper).substr(first.size());
    EXPECT_EQ(after.rfind("Temperature to Voltage     calculation for type K", 0), 0u) << after;
    EXPECT_NE(after.find(row), std::string::npos) << after;
}

} // namespace
} // namespace faults
