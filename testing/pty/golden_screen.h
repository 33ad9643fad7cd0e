#pragma once
// The whole screen of a session as a text file a person can read and diff: the characters,
// then a colour letter per cell with a legend naming the colours, then the cursor. A golden
// screen is such a file kept with the tests; UPDATE_GOLDEN=1 writes it afresh from the run.
// The format is described in the README beside the golden files.
#include "testing/pty/pty_session.h"

#include <filesystem>
#include <optional>
#include <string>

namespace e2e {

// A part of the terminal: the rectangle whose top left cell is (row, column).
struct ScreenArea {
    int row = 1;
    int column = 1;
    int rows = 0;
    int cols = 0;
};
// The whole terminal of a session.
ScreenArea wholeTerminal(const PtySession& session);

// The screen in the golden format: the whole terminal, or one area of it, with the cursor
// counted from the area's top left cell ("cursor outside" when it is not in the area).
std::string screenPicture(const PtySession& session);
std::string screenPicture(const PtySession& session, const ScreenArea& area);

struct GoldenMismatch {
    std::string message; // the first rows that differ, the way a person reads them
};

// Compares the screen with the golden file. With UPDATE_GOLDEN=1 in the environment the file is
// written from the screen instead, and the comparison holds.
std::optional<GoldenMismatch> compareWithGolden(const PtySession& session,
                                                const std::filesystem::path& golden);
// The same for one area of the terminal.
std::optional<GoldenMismatch> compareWithGolden(const PtySession& session, const ScreenArea& area,
                                                const std::filesystem::path& golden);

} // namespace e2e
