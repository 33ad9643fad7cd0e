#pragma once
// The text grid of a graphics mode: 25 rows of 8 x 8 cells drawn into the framebuffer.
#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"
#include "platform/text_screen.h"

namespace platform::graphics {

class GraphicsTextSurface : public TextSurface {
  public:
    GraphicsTextSurface(Framebuffer& fb, const Font& font) : fb_(fb), font_(font) {}

    // 40 columns of four colours (mode 1) or 80 columns of two colours (mode 2).
    void setGeometry(int columns, int maxColour) {
        columns_ = columns;
        maxColour_ = maxColour;
    }
    int rows() const override { return 25; }
    int columns() const override { return columns_; }
    void put(int row, int column, Cell cell) override;
    void scrollUp(Cell blank) override;
    void clear(Cell blank) override;

    // The mode's colour for a text colour: black stays 0; in four colours blue, green and cyan
    // (the PC's colours 1-3) keep their number and every other colour is 3; in two colours
    // every other colour is 1.
    std::uint8_t modeColour(Colour textColour) const;

    // The framebuffer with the text cursor drawn in: the two lowest pixel rows of the cell at
    // (row, column) in the mode's colour for textColour. A column just past the last one
    // shows the cursor in the last.
    Framebuffer withCursor(int row, int column, Colour textColour) const;

  private:
    Framebuffer& fb_;
    const Font& font_;
    int columns_ = 40;
    int maxColour_ = 3;
};

} // namespace platform::graphics
