#pragma once
// What a block table writes on the screen from the moment it is confirmed: the screen as it was
// then, and in order every row the table wrote (all its cells) and every scroll. A floor
// program replays it, writing the same screen updates without computing them.
#include "platform/text_screen.h"

#include <filesystem>
#include <vector>

namespace bench::screen_table {

constexpr int scrollStep = 0; // a step that scrolls the screen up one row

struct TableRecording {
    int rows = 25;
    int columns = 80;
    std::vector<platform::Cell> screen; // rows x columns, row by row, when the table began
    platform::CursorState cursor;       // when the table began
    // Each step is a row (1..rows) that takes the next `columns` cells, or scrollStep, which
    // takes one: the blank cell of the new bottom row.
    std::vector<int> steps;
    std::vector<platform::Cell> cells;
};

// Throw std::runtime_error when the file can not be written or read, or is no recording.
void save(const TableRecording& recording, const std::filesystem::path& file);
TableRecording load(const std::filesystem::path& file);

} // namespace bench::screen_table
