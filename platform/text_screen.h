#pragma once
// The text screen and the keys as a back end sees them: the cells of a grid, the surface that
// holds them, the cursor, and the back end that shows the screen and delivers keys.
#include "platform/colours.h"
#include "platform/keys.h"

namespace platform {

// One cell of a text screen: a code page 437 character, its foreground (steady or blinking) and
// its background (a bright background shows as its dimmed colour).
struct Cell {
    unsigned char ch = ' ';
    Foreground fg = Colour::LightGrey;
    Colour bg = Colour::Black;
    bool operator==(const Cell&) const = default;
};

// Where text is drawn. Rows and columns count from 1.
class TextSurface {
  public:
    virtual ~TextSurface() = default;
    virtual int rows() const = 0;
    virtual int columns() const = 0;
    virtual void put(int row, int column, Cell cell) = 0;
    virtual void scrollUp(Cell blank) = 0; // every row one up, a blank row at the bottom
    virtual void clear(Cell blank) = 0;
};

// The cursor as a back end needs it to show the screen.
struct CursorState {
    int row = 1;
    int column = 1; // may be columns() + 1 after the last column of a row was written
    bool visible = true;
};

// Shows what was drawn and delivers keys.
class ConsoleBackend {
  public:
    virtual ~ConsoleBackend() = default;
    // Send the drawn screen to the user now.
    virtual void present(const CursorState& cursor) = 0;
    // A key, or none when none came within timeoutMs (0: only look, never block).
    virtual Key waitKey(int timeoutMs) = 0;
    // A key the user typed while output was being written, or none; never blocks.
    virtual Key typedAhead() { return waitKey(0); }
};

} // namespace platform
