#pragma once
// The fixture of a calculator's end-to-end tests: the program in a pseudo-terminal at its main
// menu, with its print-out in a scratch folder of its own and the steps a user takes.
// Header only: the harness library itself does not depend on GoogleTest.
#include "testing/pty/calculator_steps.h"
#include "testing/pty/test_scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace e2e {

class CalculatorTest : public ::testing::Test {
  protected:
    explicit CalculatorTest(std::string program)
        : program_(std::move(program)), scratch(testScratchFolder(program_ + "_e2e_")) {}

    void SetUp() override { startWith({{"LPT1", printout().string()}}); }

    void startWith(const EnvOverrides& env) {
        ASSERT_TRUE(startCalculator(s, program_, env, scratch.path().string())) << s.screenText();
    }
    std::filesystem::path printout() const { return scratch.path() / "printout.txt"; }

    void type(const std::string& keys) { typeKeys(s, keys); }
    void line(const std::string& text) { typeLine(s, text); }
    std::string row(int r) const { return trimmedRow(s, r); }

    // Esc and "y": the program ends with status 0 and the terminal has its modes back.
    void exitProgram() {
        const ExitResult end = exitCalculator(s);
        ASSERT_TRUE(end.ended) << s.screenText();
        EXPECT_EQ(end.exitCode, 0);
        EXPECT_EQ(s.ttyModes(), s.initialTtyModes());
    }

  private:
    std::string program_;

  protected:
    ScratchFolder scratch;
    PtySession s;
};

} // namespace e2e
