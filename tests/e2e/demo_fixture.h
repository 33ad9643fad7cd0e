#pragma once
// The console demo started in a terminal, and what its screen must show.
#include "testing/pty/pty_session.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {

inline std::string demoPath() {
    return programPath("console_demo");
}

class DemoTest : public testing::Test {
  protected:
    // Starts the demo and, in 80 x 25 or 80 x 24, waits until its first screen is complete.
    void startDemo(int rows = 25, int cols = 80) {
        session.start(demoPath(), {}, {}, rows, cols);
        if ((rows == 25 || rows == 24) && cols == 80) {
            ASSERT_TRUE(waitForKeyLine("none")) << session.screenText();
        }
    }
    // The demo's screen as the terminal shows it: its row r and column c are the terminal's
    // row r + rowShift and column c + columnShift; only its rows firstShown to lastShown are there.
    void screenAt(int rowShift, int columnShift, int firstShown = 1, int lastShown = 25) {
        rowShift_ = rowShift;
        columnShift_ = columnShift;
        firstShown_ = firstShown;
        lastShown_ = lastShown;
    }
    std::string text(int row, int column, int length) const {
        return session.textAt(row + rowShift_, column + columnShift_, length);
    }
    CellInfo cell(int row, int column) const {
        return session.cell(row + rowShift_, column + columnShift_);
    }
    // Waits until row 22 reads "Key: <name>" and nothing else.
    bool waitForKeyLine(const std::string& name) {
        const std::string expected = "Key: " + name + std::string(75 - name.size(), ' ');
        return session.waitFor([&](const PtySession&) { return text(22, 1, 80) == expected; });
    }
    // The parts of the screen that every redraw must bring back, on the rows that are shown.
    void expectScreenIntact() {
        if (firstShown_ == 1) {
            EXPECT_EQ(text(1, 1, 13), " Console demo");
        }
        EXPECT_EQ(text(4, 11, 3), "╔══");
        EXPECT_EQ(text(21, 73, 1), "╝");
        EXPECT_EQ(text(6, 15, 11), " Demo menu ");
        EXPECT_EQ(text(17, 14, 11), "8 Demo item");
        if (lastShown_ == 25) {
            EXPECT_EQ(text(25, 2, 12), "Up/Down move");
        }
        EXPECT_EQ(cell(4, 11).fg, platform::Colour::Brown);
    }
    int highlightedItem() const {
        for (int n = 1; n <= 8; ++n)
            if (cell(9 + n, 14).bg == platform::Colour::Red) return n;
        return 0;
    }

  private:
    int rowShift_ = 0;
    int columnShift_ = 0;
    int firstShown_ = 1;
    int lastShown_ = 25;

  protected:
    PtySession session;
};

} // namespace e2e
