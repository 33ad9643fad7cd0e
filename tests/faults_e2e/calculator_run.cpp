/*
 * Works a calculator through its menu by sending lines and waiting for the text that shows each
 * step is done. start() comes first, and askForTable() must have left its question open before
 * holdTableMidWay() answers it. That call stops the process and sets held_, which resume() clears,
 * from the test or from the destructor. faultlessPrintout() goes through the same steps without
 * the stop to make the text that a disturbed print-out can be compared with.
 */
#include "tests/faults_e2e/calculator_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace faults {

// The error_code overload doesn't throw, so a print-out can be polled before it exists.
std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : size;
}

namespace {

// The state letter of a process ('R' running, 'S' sleeping, 'T' stopped, ...), '?' if unknown.
char processState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The program's name stands in parentheses and may hold spaces or a ')' itself, so the last
    // one counts: in "42 (a) b) S 1" the state is two places after it.
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() ? text[close + 2] : '?';
}

} // namespace

void CalculatorRun::start(const std::string& lpt1, int rows, int cols) {
    // A failed ASSERT leaves only this function; the caller goes on unless it checks for a fatal
    // failure.
    ASSERT_TRUE(
        e2e::startCalculator(s, program_, {{"LPT1", lpt1}}, scratch.path().string(), rows, cols))
        << s.screenText();
}

void CalculatorRun::line(const std::string& text) {
    s.send(text + e2e::key::enter());
    s.settle(50);
}

void CalculatorRun::calculateOneValue(const std::string& value) {
    line("3");
    ASSERT_TRUE(s.waitForText("press return with no input for main menu")) << s.screenText();
    line(value);
    line("");
    ASSERT_TRUE(atMainMenu()) << s.screenText();
}

void CalculatorRun::exitProgram() {
    const e2e::ExitResult end = e2e::exitCalculator(s);
    ASSERT_TRUE(end.ended) << s.screenText();
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(s.ttyModes(), s.initialTtyModes());
}

void CalculatorRun::enableHardCopy() {
    line("6");
    ASSERT_EQ(s.textAt(15, 46, 7), "enabled") << s.screenText();
}

void CalculatorRun::askForTable(const BlockTable& table) {
    line("4");
    line(table.start);
    line(table.end);
    line(table.step);
    ASSERT_TRUE(s.waitForText("OK ? (Y/N)")) << s.screenText();
}

std::uintmax_t CalculatorRun::holdTableMidWay(const fs::path& printout) {
    s.send("y");
    // The program is stopped as soon as the first rows are on paper, so the test can make the
    // fault happen between two pieces of the table.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Both waits share the one five-second limit, and running out of it isn't reported here.
    while (sizeOf(printout) < heldAfterBytes && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ::kill(s.pid(), SIGSTOP);
    held_ = true;
    // The signal takes effect a moment later: wait until the process shows as stopped.
    while (processState(s.pid()) != 'T' && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Read after the stop, when the program can no longer add to the file.
    return sizeOf(printout);
}

void CalculatorRun::resume() {
    // Without a hold no signal is sent, so a second call does no harm.
    if (held_) ::kill(s.pid(), SIGCONT);
    held_ = false;
}

bool CalculatorRun::tableEnded(int timeoutMs) {
    return s.waitForText("***   Press Esc key to return to menu   ***", 0, timeoutMs);
}

std::string faultlessPrintout(const std::string& program, const BlockTable& table) {
    static std::map<std::string, std::string> made;
    const std::string key = program + " " + table.start + " " + table.end + " " + table.step;
    // A repeated request is answered from the map without starting a program.
    if (const auto found = made.find(key); found != made.end()) return found->second;
    CalculatorRun run(program);
    const fs::path printout = run.scratch.path() / "faultless.txt";
    run.start(printout.string());
    run.enableHardCopy();
    run.askForTable(table);
    run.s.send("y");
    EXPECT_TRUE(run.tableEnded()) << run.s.screenText();
    return made[key] = readFile(printout);
}

} // namespace faults
