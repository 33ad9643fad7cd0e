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
    // Starts the demo and waits until its first screen is complete.
    void startDemo(int rows = 25, int cols = 80) {
        session.start(demoPath(), {}, {}, rows, cols);
        if (rows >= 25 && cols >= 80) {
            ASSERT_TRUE(waitForKeyLine("none")) << session.screenText();
        }
    }
    // Waits until row 22 reads "Key: <name>" and nothing else.
    bool waitForKeyLine(const std::string& name) {
        const std::string expected = "Key: " + name + std::string(75 - name.size(), ' ');
        return session.waitFor(
            [&](const PtySession& s) { return s.textAt(22, 1, 80) == expected; });
    }
    // The parts of the screen that every redraw must bring back.
    void expectScreenIntact() {
        EXPECT_EQ(session.textAt(1, 1, 13), " Console demo");
        EXPECT_EQ(session.textAt(4, 11, 3), "╔══");
        EXPECT_EQ(session.textAt(21, 73, 1), "╝");
        EXPECT_EQ(session.textAt(6, 15, 11), " Demo menu ");
        EXPECT_EQ(session.textAt(17, 14, 11), "8 Demo item");
        EXPECT_EQ(session.textAt(25, 2, 12), "Up/Down move");
        EXPECT_EQ(session.cell(4, 11).fg, 3); // brown is the terminal's colour 3
    }
    int highlightedItem() const {
        for (int n = 1; n <= 8; ++n)
            if (session.cell(9 + n, 14).bg == 1) return n;
        return 0;
    }

    PtySession session;
};

} // namespace e2e
