#pragma once
// A small calculator on the headless console: it records what the shell hands it and prints a
// plain result line, so tests see the shell's own behaviour.
#include "platform/numbers.h"
#include "shell/services.h"
#include "testing/headless.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace shell::test {

// The tests name the screen's colours.
using platform::blinking;
using platform::Colour;

inline CalculatorProfile testProfile() {
    CalculatorProfile p;
    p.menuItem8 = std::string("8 Program option          ");
    p.directionTexts = {"Temperature to Quantity   ", "Quantity    to Temperature"};
    p.quantityUnit = std::string("V");
    p.scales = standardScales({"C", "F", "K", "R"}, rankineConversion());
    p.frame = FrameVariant::WithLowerPanel;
    p.paperInputColumn = 20;
    p.paperResultColumn = 50;
    p.manualUnderlineColumns = {19, 49};
    p.blockUnderlineColumns = {19, 46};
    p.newLinesBeforeBlockSummary = 2;
    p.entryPrompt = EntryPromptVariant::WithSuffixHint;
    p.helpFilePrefix = std::string("tst");
    p.printableHelpFile = std::string("tst.txt");
    return p;
}

struct RecordingCalculator final : Calculator {
    void drawTitleBanner(Shell&) override { ++banners; }
    void drawProgramStatus(Shell& s) override {
        s.console.moveCursor(17, 46);
        s.console.printText("status");
    }
    // Return stands for an entry the option refuses: it leaves its mark on row 24, as the
    // programs do.
    void handleProgramOption(Shell& s, const platform::Key& key) override {
        optionKeys.push_back(key);
        if (key != platform::keys::Return) return;
        s.console.moveCursor(24, 14);
        s.console.printText("refused");
    }
    void showHeading(Shell& s) override {
        ++headings;
        s.console.clearScreen();
        echoText(s, "HEADING");
        echoNewLine(s);
    }
    void calculateFromTemperature(Shell& s, double v) override { resultLine(s, v, 'F'); }
    void calculateToTemperature(Shell& s, double v) override { resultLine(s, v, 'T'); }

    void resultLine(Shell& s, double value, char direction) {
        values.push_back(value);
        directions.push_back(direction);
        tabToInputField(s);
        echoText(s, platform::numberToText(value));
        tabToResultField(s);
        echoText(s, std::string(1, direction));
        echoNewLine(s);
    }

    int banners = 0;
    int headings = 0;
    std::vector<platform::Key> optionKeys;
    std::vector<double> values;
    std::vector<char> directions;
};

struct ShellHarness {
    explicit ShellHarness(CalculatorProfile profile = testProfile(),
                          std::filesystem::path dataFolder = ".")
        : headless(std::move(dataFolder)), shell(headless.console, calculator, std::move(profile)) {
        registerErrorHandler(shell);
    }

    // Runs the menu until the scripted keys run out; remembers how the program ended, if it did.
    void runMenu() {
        try {
            runMainMenu(shell);
        } catch (const platform::KeysExhausted&) {
        } catch (const platform::ProgramExit& e) {
            exitStatus = e.status;
        }
    }

    void type(std::string_view text) { headless.keys.type(text); }
    void line(std::string_view text) { headless.keys.typeLine(text); }
    void key(const platform::Key& k) { headless.keys.push(k); }
    void esc() { key(platform::keys::Esc); }
    void enter() { key(platform::keys::Return); }

    std::string text(int row, int column, int length) const {
        return headless.text(row, column, length);
    }
    std::string row(int r) const { return headless.row(r); }
    // Row 23 without its trailing blanks.
    std::string description() const {
        std::string r = row(23);
        return r.substr(0, r.find_last_not_of(' ') + 1);
    }
    const platform::Cell& cell(int r, int c) const { return headless.grid.at(r, c); }
    const std::string& paper() const { return headless.printer.text(); }

    platform::HeadlessConsole headless;
    RecordingCalculator calculator;
    Shell shell;
    int& banners = calculator.banners;
    int& headings = calculator.headings;
    std::vector<platform::Key>& optionKeys = calculator.optionKeys;
    std::vector<double>& values = calculator.values;
    std::vector<char>& directions = calculator.directions;
    std::optional<int> exitStatus;
};

// Tests that need one harness use this fixture; tables of cases make a harness per case.
struct ShellTest : ::testing::Test, ShellHarness {};

} // namespace shell::test
