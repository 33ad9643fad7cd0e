#pragma once
// A calculator in a pseudo-terminal with its print-out in a scratch folder of its own, and the
// steps the fault tests share: hard copy on, a block table started, the print-out read back.
#include "testing/pty/calculator_steps.h"
#include "testing/pty/pty_session.h"
#include "testing/pty/test_scratch_folder.h"

#include <filesystem>
#include <string>

namespace faults {

namespace fs = std::filesystem;

using e2e::readFile;
std::uintmax_t sizeOf(const fs::path& file); // 0 when there is no such file

// The block table the printer and signal tests print: long enough that the program is still
// in it when the test has stopped reading the terminal, short enough to finish in a moment.
struct BlockTable {
    std::string start = "0";
    std::string end = "300";
    std::string step = "0.01";
};

class CalculatorRun {
  public:
    explicit CalculatorRun(std::string program = "voltex") : program_(std::move(program)) {}
    ~CalculatorRun() { resume(); }

    // Starts the program with LPT1 set to `lpt1` (the scratch folder is its working folder)
    // and waits for the main menu.
    void start(const std::string& lpt1, int rows = 25, int cols = 80);
    bool atMainMenu(int timeoutMs = 3000) { return e2e::atMainMenu(s, timeoutMs); }
    void enableHardCopy();
    // Option 4 with the table's values, up to the "OK ? (Y/N)" question (not answered).
    void askForTable(const BlockTable& table = {});
    // Answers the question and stops the program once the table's first rows are on paper;
    // gives the print-out's size then. resume() lets it go on.
    std::uintmax_t holdTableMidWay(const fs::path& printout);
    void resume();
    // Reads the terminal until the table has ended ("Press Esc" shown).
    bool tableEnded(int timeoutMs = 10000);
    void line(const std::string& text); // the text and Return, then the screen settles
    // Option 3 with one value, then back to the main menu.
    void calculateOneValue(const std::string& value);
    // Esc and "y" at the main menu: the program ends with status 0 and the terminal restored.
    void exitProgram();
    int rowWith(const std::string& text) const { return e2e::lastRowWith(s, text); }

    e2e::ScratchFolder scratch = e2e::testScratchFolder("faults_e2e_");
    e2e::PtySession s;

  private:
    static constexpr std::uintmax_t heldAfterBytes = 20000;
    std::string program_;
    bool held_ = false;
};

// The print-out of the table with no fault at all (made once per program and table).
std::string faultlessPrintout(const std::string& program, const BlockTable& table = {});

} // namespace faults
