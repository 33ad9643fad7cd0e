#pragma once
// ConsoleServices: the text screen, keys, printer and command shell that the programs call.
// The programs write only to a TextSurface (a 25 x 80 grid of code page 437 cells, or the text
// grid of a graphics mode); a ConsoleBackend shows it and delivers keys.
#include "platform/keys.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One cell of a text screen: a code page 437 character, foreground 0-31 (16-31 blink),
// background 0-15 (8-15 are shown as the value minus 8).
struct Cell {
    unsigned char ch = ' ';
    unsigned char fg = 7;
    unsigned char bg = 0;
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
};

// The printer port. write() sends one whole piece of code page 437 text ("\n" is a line end)
// and returns 0, or a printer error number (24, 25, 27, 57 or 68) when the piece did not go out.
// After a failure the same piece is offered again by a retry.
class PrinterPort {
  public:
    virtual ~PrinterPort() = default;
    virtual int write(std::string_view piece) = 0;
};

// The system clock as TIME and DATE see it. Tests use a fake; nothing else sets the real one.
struct ClockTime {
    int year, month, day, hour, minute, second;
};
class SystemClock {
  public:
    virtual ~SystemClock() = default;
    virtual ClockTime now() const = 0;
    // Each returns "" on success, or a plain sentence saying why the clock was not set.
    virtual std::string setTime(int hour, int minute, int second) = 0;
    virtual std::string setDate(int year, int month, int day) = 0;
};

// Thrown to end the program; main() catches it, restores the terminal and exits with status.
// signal != 0 means the program was ended by that signal, which main() raises again.
struct ProgramExit {
    int status = 0;
    int signal = 0;
};

class ConsoleServices;
// The one error handler. It runs with the error number; returning means "retry the failed
// operation"; to continue elsewhere it throws (the program names the exception); to end the
// program it throws ProgramExit.
using ErrorHandler = std::function<void(ConsoleServices&, int lastError)>;

class ConsoleServices {
  public:
    ConsoleServices(TextSurface& surface, ConsoleBackend& backend, PrinterPort& printer,
                    SystemClock& clock, std::filesystem::path dataFolder);

    // Screen.
    void clearScreen();
    // An omitted coordinate or colour is kept; values outside the grid or the colour range
    // are taken to the nearest one allowed.
    void moveCursor(std::optional<int> row, std::optional<int> column);
    void setColour(std::optional<int> foreground, std::optional<int> background);
    void showCursor(bool visible);
    // Code page 437 bytes, every one a glyph (26 and 27 are arrows). A text that does not fit
    // on the rest of the row but fits a row starts on the next row; a longer one wraps. The
    // last column of a row leaves the cursor just past it, without scrolling, until the next
    // character or line end.
    void printText(std::string_view text);
    void newLine(); // column 1 of the next row; below the last row the screen scrolls
    // Spaces up to the column; when the cursor is already past it, that column of the next row.
    void tabTo(int column);
    void printNumber(double value); // numberToText(value) followed by a space
    int cursorRow() const { return cursor_.row; }
    int cursorColumn() const { return cursor_.column; }
    int foreground() const { return fg_; }
    int background() const { return bg_; }
    const CursorState& cursor() const { return cursor_; }
    TextSurface& surface() { return surface_; }

    // Keys.
    // None when no key waits. It does not wait for a key, except that a poll coming within a
    // few milliseconds of an empty one waits up to 10 ms, so that a loop polling until a key
    // comes does not spin.
    Key readKey();
    Key waitKey(); // blocks (without spinning) until a key comes
    // A key, or none after timeoutMs (or sooner, when the back end wakes for a resize).
    Key waitKeyFor(int timeoutMs);
    // Shows prompt (and "? " when questionMark), reads a line edited with Backspace and ended
    // by Return (at most 255 characters); the cursor stays after the text unless newLineAfter.
    std::string readLine(std::string_view prompt, bool questionMark, bool newLineAfter);

    // Printer: each call is one piece, retried whole through the error handler on failure.
    void printerText(std::string_view text);
    void printerNumber(double value);
    void printerTab(int column); // by the printer's own column
    void printerNewLine();
    void printerLine(std::string_view text); // a text and its line end as one piece
    int printerColumn() const { return printerColumn_; }

    // Errors.
    void registerErrorHandler(ErrorHandler handler);
    int lastError() const { return lastError_; }
    void raiseError(int number); // runs the handler; returns when it asks for a retry

    // Command shell: TYPE file, COPY file PRN, TIME, DATE (built-ins; nothing goes to /bin/sh).
    void runCommand(std::string_view line);
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    SystemClock& systemClock() { return clock_; }
    PrinterPort& printerPort() { return printer_; }

    // Sends the screen now if it changed and the last frame is older than a few milliseconds;
    // every output call does this, so long output scrolls visibly.
    void presentIfDue();
    void present(); // sends the screen now

  private:
    void putChar(unsigned char ch);
    void nextRow();       // column 1 of the next row, scrolling below the last row
    void eraseLastChar(); // steps the cursor back one cell (across a row start) and blanks it
    void beginOutput();   // every output call starts here
    Cell blankCell() const;
    void sendToPrinter(std::string_view piece, int columnAfter);

    TextSurface& surface_;
    ConsoleBackend& backend_;
    PrinterPort& printer_;
    SystemClock& clock_;
    std::filesystem::path dataFolder_;
    CursorState cursor_;
    int fg_ = 7;
    int bg_ = 0;
    int printerColumn_ = 1;
    int lastError_ = 0;
    ErrorHandler handler_;
    bool dirty_ = true;
    std::uint64_t lastPresentNs_ = 0;
    std::uint64_t lastEmptyPollNs_ = 0;
};

// Number texts (numbers.cpp).
// "-" or a space, the value rounded to 15 significant digits, fixed notation, no trailing zeros
// or point, no zero before the point of a fraction (" .005", "-200", " 25").
std::string numberToText(double value);
// Patterns such as "+###.###" and "+####,.##"; a value too wide gives "%" and its full form.
std::string formatNumber(std::string_view pattern, double value);
// Skips spaces; sign, digits, point, exponent E or D with sign; stops at any other character;
// 0 when nothing is read. Never fails: a number beyond the range of a double gives infinity
// with its sign ("1e999"), one too small for it gives 0; callers check the range.
double textToNumber(std::string_view text);
// The text before the first comma.
std::string readField(std::string_view text);

// Signals: an async-signal-safe request to end, honoured at the next console call.
void requestInterrupt(int signal);
void throwIfInterrupted(); // throws ProgramExit{128 + signal, signal} once a signal came
bool interruptPending();
void clearInterrupt(); // forgets a pending signal (tests, and a program that chose to go on)

} // namespace platform
