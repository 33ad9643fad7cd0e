/*
 * Keeps a text screen as one vector of cells, row after row, addressed by row and column from 1.
 * Writes outside the grid are dropped without counting as a change, and reads there give a blank.
 * Scrolling and clearing count as a change even when the cells stay the same.
 */
#include "platform/screen_grid.h"

#include <algorithm>

namespace platform {

ScreenGrid::ScreenGrid(int rows, int columns)
    : rows_(std::max(rows, 1)), columns_(std::max(columns, 1)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_)) {}

void ScreenGrid::put(int row, int column, Cell cell) {
    if (row < 1 || row > rows_ || column < 1 || column > columns_) return;
    // On 80 columns, row 2, column 1 is index (2 - 1) * 80 + 0 = 80.
    cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))] = cell;
    ++changes_;
}

void ScreenGrid::scrollUp(Cell blank) {
    // The overlap is allowed because the destination starts before the source. With a single row
    // nothing moves and the fill blanks it.
    std::move(cells_.begin() + columns_, cells_.end(), cells_.begin());
    std::fill(cells_.end() - columns_, cells_.end(), blank);
    ++changes_;
}

void ScreenGrid::clear(Cell blank) {
    std::fill(cells_.begin(), cells_.end(), blank);
    ++changes_;
}

const Cell& ScreenGrid::at(int row, int column) const {
    static const Cell outside{};
    if (row < 1 || row > rows_ || column < 1 || column > columns_) return outside;
    return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
}

std::string ScreenGrid::rowText(int row) const {
    std::string text;
    if (row < 1 || row > rows_) return text;
    text.reserve(static_cast<std::size_t>(columns_));
    for (int column = 1; column <= columns_; ++column)
        text.push_back(static_cast<char>(at(row, column).ch));
    return text;
}

} // namespace platform
