#pragma once
// An in-memory text screen: what the terminal back end shows and what tests read.
#include "platform/text_screen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class ScreenGrid : public TextSurface {
  public:
    explicit ScreenGrid(int rows = 25, int columns = 80);
    int rows() const override { return rows_; }
    int columns() const override { return columns_; }
    void put(int row, int column, Cell cell) override;
    void scrollUp(Cell blank) override;
    void clear(Cell blank) override;

    const Cell& at(int row, int column) const; // 1-based; a blank cell outside the grid
    std::string rowText(int row) const;        // the row's code page 437 characters
    // Counts every change, so a back end can tell whether there is anything new to send.
    std::uint64_t changeCount() const { return changes_; }

  private:
    int rows_;
    int columns_;
    std::vector<Cell> cells_;
    std::uint64_t changes_ = 0;
};

} // namespace platform
