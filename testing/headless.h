#pragma once
// The headless back end for tests: scripted keys in; the grid, the print-out and a fake clock
// readable and settable.
#include "platform/console.h"
#include "platform/screen_grid.h"
#include "testing/screen_printing.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Thrown when the program waits for a key and the script has none left: a test ends there.
struct KeysExhausted {};

class ScriptedKeys : public ConsoleBackend {
  public:
    void present(const CursorState& cursor) override;
    // Gives the next scripted key. With timeoutMs < 0 and no key left it throws KeysExhausted;
    // with timeoutMs >= 0 and none left it returns "".
    Key waitKey(int timeoutMs) override;
    // The keys given by typeAhead, one a call; none when none is left. The scripted keys
    // stay for the reads that wait.
    Key typedAhead() override;

    void push(const Key& key);
    void type(std::string_view text);     // each character a key (cp437 bytes)
    void typeLine(std::string_view text); // the text, then Return
    void typeAhead(const Key& key);       // a key pressed while output is being written
    std::size_t pending() const { return keys_.size(); }
    int presents() const { return presents_; }
    const CursorState& lastCursor() const { return lastCursor_; }

  private:
    std::deque<Key> keys_;
    std::deque<Key> aheadKeys_;
    int presents_ = 0;
    CursorState lastCursor_;
};

// Records every piece sent to the printer; can be told to fail.
class MemoryPrinter : public PrinterPort {
  public:
    [[nodiscard]] PrinterResult write(std::string_view piece) override;
    // The next `count` writes fail with `fault` (and print nothing).
    void failNext(int count, PrinterFault fault = {});
    std::string destination() const override { return destination_; }
    void setDestination(std::string destination) { destination_ = std::move(destination); }
    const std::string& text() const { return text_; } // everything printed, in order
    const std::vector<std::string>& pieces() const { return pieces_; }
    int failures() const { return failures_; }

  private:
    std::string text_;
    std::vector<std::string> pieces_;
    int failCount_ = 0;
    PrinterFault fault_;
    int failures_ = 0;
    std::string destination_;
};

class FakeClock : public SystemClock {
  public:
    ClockTime now() const override { return time_; }
    [[nodiscard]] std::optional<std::string> setTime(int hour, int minute, int second) override;
    [[nodiscard]] std::optional<std::string> setDate(int year, int month, int day) override;
    void set(ClockTime t) { time_ = t; }
    void refuse(std::string why) { refusal_ = std::move(why); } // later sets fail with this
    int setCount() const { return sets_; }

  private:
    ClockTime time_{2026, 12, 22, 11, 59, 35};
    std::optional<std::string> refusal_;
    int sets_ = 0;
};

// Everything a test needs in one object.
struct HeadlessConsole {
    explicit HeadlessConsole(std::filesystem::path dataFolder = ".", int rows = 25,
                             int columns = 80);
    ScreenGrid grid;
    ScriptedKeys keys;
    MemoryPrinter printer;
    FakeClock clock;
    ConsoleServices console;

    std::string row(int r) const { return grid.rowText(r); }
    // The text of `length` cells from (r, c).
    std::string text(int r, int c, int length) const;
};

} // namespace platform
