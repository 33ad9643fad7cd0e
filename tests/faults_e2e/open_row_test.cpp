// A row left open in the print-out file, by an earlier run or by a fault in this one, gets its
// line end: the next heading starts a row of its own, and so does the end of the program.
#include "tests/faults_e2e/calculator_run.h"
#include "tests/faults_e2e/printout_checks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/resource.h>

namespace faults {
namespace {

constexpr const char* heading = "Temperature to Voltage     calculation for type K";
constexpr const char* dialogLine = "Your printer is not responding as it should.";

TEST(OpenRow, AFileLeftInsideARowByAnEarlierRunGetsALineEndBeforeTheHeading) {
    CalculatorRun run;
    const fs::path paper = run.scratch.path() / "out.txt";
    std::ofstream(paper) << "  +25.00C";
    run.start(paper.string());
    run.enableHardCopy();
    run.calculateOneValue("100");
    run.exitProgram();
    const std::string got = readFile(paper);
    EXPECT_EQ(got.rfind(std::string("  +25.00C\n") + heading, 0), 0u) << got.substr(0, 80);
}

// The file size limit of the running program is lowered in the middle of a table so that a
// write stops inside a row; Esc at the dialog abandons the rest of it.
class RowCutShort : public ::testing::Test {
  protected:
    void SetUp() override {
        reference = faultlessPrintout("voltex");
        run.start(paper().string());
        run.enableHardCopy();
        run.askForTable();
        cut = run.holdTableMidWay(paper()) + 5000;
        while (reference.at(cut - 1) == '\n') ++cut; // inside a row, not at its end
        ASSERT_EQ(::prlimit(run.s.pid(), RLIMIT_FSIZE, nullptr, &usual), 0);
        setFileSizeLimit(cut);
        run.resume();
        ASSERT_TRUE(run.s.waitForText(dialogLine, 0, 8000)) << run.s.screenText();
        ASSERT_TRUE(sameBytes(readFile(paper()), reference.substr(0, cut)));
        run.s.send(e2e::key::esc());
        ASSERT_TRUE(run.atMainMenu()) << run.s.screenText();
        setFileSizeLimit(usual.rlim_cur);
    }
    fs::path paper() const { return run.scratch.path() / "out.txt"; }
    void setFileSizeLimit(rlim_t bytes) {
        rlimit limit = usual;
        limit.rlim_cur = bytes;
        ASSERT_EQ(::prlimit(run.s.pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
    }

    CalculatorRun run;
    std::string reference;
    std::size_t cut = 0;
    rlimit usual{};
};

TEST_F(RowCutShort, TheNextHeadingStartsARowOfItsOwn) {
    run.calculateOneValue("100");
    run.exitProgram();
    const std::string got = readFile(paper());
    EXPECT_TRUE(sameBytes(got.substr(0, cut), reference.substr(0, cut)));
    EXPECT_EQ(got.substr(cut, 1 + std::string(heading).size()), std::string("\n") + heading);
}

TEST_F(RowCutShort, TheEndOfTheProgramEndsTheRow) {
    run.exitProgram();
    EXPECT_TRUE(sameBytes(readFile(paper()), reference.substr(0, cut) + "\n"));
}

} // namespace
} // namespace faults
