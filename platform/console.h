#pragma once
// ConsoleServices: the text screen, the keys and the printer calls that the programs make, and
// the one error handler. The programs write only to a TextSurface (a 25 x 80 grid of code page
// 437 cells, or the text grid of a graphics mode); a ConsoleBackend shows it and delivers keys.
#include "platform/colours.h"
#include "platform/non_local_exits.h"
#include "platform/printer.h"
#include "platform/system_clock.h"
#include "platform/text_screen.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// A run-time error that is not the printer's, known by its number alone.
struct NumberedError {
    int number = 0;
    bool operator==(const NumberedError&) const = default;
};

// What the error handler is called for: a printer fault, or another run-time error.
using RunTimeError = std::variant<PrinterFault, NumberedError>;

class ConsoleServices;
// The one error handler. It runs with the error; returning means "retry the failed operation";
// to continue elsewhere it throws the program's own non-local exit; to end the program it
// throws ProgramExit (platform/non_local_exits.h).
using ErrorHandler = std::function<void(ConsoleServices&, const RunTimeError& error)>;

// Every call that draws or reads keys may throw ProgramExit for a pending signal.
class ConsoleServices {
  public:
    ConsoleServices(TextSurface& surface, ConsoleBackend& backend, PrinterPort& printer,
                    SystemClock& clock, std::filesystem::path dataFolder);
    ConsoleServices(const ConsoleServices&) = delete;
    ConsoleServices& operator=(const ConsoleServices&) = delete;

    // Screen.
    void clearScreen();
    // An omitted coordinate or colour is kept; coordinates outside the grid are taken to the
    // nearest one inside it.
    void moveCursor(std::optional<int> row, std::optional<int> column);
    void setColour(std::optional<Foreground> foreground, std::optional<Colour> background);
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
    Foreground foreground() const { return fg_; }
    Colour background() const { return bg_; }
    const CursorState& cursor() const { return cursor_; }
    TextSurface& surface() { return surface_; }

    // Keys. On a back end with key traps (the graphics services) each key call runs the
    // handlers of trapped keys that came, which may leave by a non-local exit
    // (platform/non_local_exits.h); on every back end they throw ProgramExit for a pending
    // signal. None when no key waits. It does not wait for a key, except that a poll coming within
    // a few milliseconds of an empty one waits up to 10 ms, so that a loop polling until a key
    // comes does not spin.
    Key readKey();
    Key waitKey(); // blocks (without spinning) until a key comes
    // A key, or none after timeoutMs (or sooner, when the back end wakes for a resize).
    Key waitKeyFor(int timeoutMs);
    // During long output: a key typed meanwhile, or none. It never waits and asks the back end
    // at most once a frame period while none comes, so checking after every row costs next to
    // nothing.
    Key keyTypedAhead();
    // Shows prompt (and "? " when questionMark), reads a line edited with Backspace and ended
    // by Return (at most maxLength characters, 255 at most; further ones are not taken); the
    // cursor stays after the text unless newLineAfter. The cursor is shown while the line is
    // typed, then shown or hidden as it was before.
    std::string readLine(std::string_view prompt, bool questionMark, bool newLineAfter,
                         std::size_t maxLength = 255);

    // Printer calls. A failed piece runs the error handler (and may therefore leave by the
    // program's non-local exit, platform/non_local_exits.h); when the handler returns, the
    // piece is retried.
    PrinterOutput& printer() { return printer_; }

    // Errors. raiseError runs the handler, and so may leave by a non-local exit
    // (platform/non_local_exits.h); it returns
    // when the handler asks for a retry. Without a handler it throws ProgramExit{1}.
    void registerErrorHandler(ErrorHandler handler);
    void raiseError(const RunTimeError& error);

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    SystemClock& systemClock() { return clock_; }

    // Sends the screen now if it changed and the last frame is older than a few milliseconds;
    // every output call does this, so long output scrolls visibly.
    void presentIfDue();
    void present(); // sends the screen now

  private:
    void putChars(std::string_view text);
    void nextRow();       // column 1 of the next row, scrolling below the last row
    void eraseLastChar(); // steps the cursor back one cell (across a row start) and blanks it
    void beginOutput();   // every output call starts here
    Cell blankCell() const;

    TextSurface& surface_;
    ConsoleBackend& backend_;
    SystemClock& clock_;
    std::filesystem::path dataFolder_;
    CursorState cursor_;
    Foreground fg_ = Colour::LightGrey;
    Colour bg_ = Colour::Black;
    ErrorHandler handler_;
    PrinterOutput printer_;
    bool dirty_ = true;
    std::uint64_t lastPresentNs_ = 0;
    std::uint64_t lastEmptyPollNs_ = 0;
    std::uint64_t lastTypedAheadNs_ = 0;
};

} // namespace platform
