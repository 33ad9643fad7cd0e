#pragma once
// The clock program on the headless graphics back end: a fake monotonic clock that moves only
// while the program waits, the time of day following it from a chosen start, keys pressed at
// chosen moments, and every tune the clock queues noted with the time text it was queued at.
#include "horolux/clock.h"
#include "horolux/no_printer.h"
#include "platform/graphics/font.h"
#include "testing/graphics/headless_graphics.h"
#include "testing/horolux/time_at.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace horolux::testing {

struct QueuedTune {
    std::string timeText;
    std::string tune;
};

// The fake time of day, which can be told to refuse being set as a user without the right would.
class RefusableClock : public platform::SystemClock {
  public:
    explicit RefusableClock(platform::SystemClock& inner) : inner_(inner) {}
    platform::ClockTime now() const override { return inner_.now(); }
    [[nodiscard]] std::optional<std::string> setTime(int hour, int minute, int second) override;
    [[nodiscard]] std::optional<std::string> setDate(int year, int month, int day) override;
    std::optional<std::string> refusal; // when set, every set is refused with it

  private:
    platform::SystemClock& inner_;
};

struct ClockRig {
    explicit ClockRig(platform::ClockTime start);

    // Presses a key `seconds` after the start.
    void pressAt(double seconds, const platform::Key& key);
    void typeAt(double seconds, std::string_view text);     // each character a key
    void typeLineAt(double seconds, std::string_view text); // the text, then Return
    // Sets the system clock `seconds` after the start (as if the user or the night did).
    void setClockAt(double seconds, platform::ClockTime time);

    // Keeps a copy of the screen as it is `seconds` after the start (taken between passes).
    void snapshotAt(double seconds);

    // Called between two passes, after the clock changes and snapshots.
    std::function<void()> betweenPasses;

    // Runs the program from start-up until `seconds` after the start; true when it ended
    // itself (Esc, F10). A run also stops when the program waits for a key none will press.
    bool runUntil(double seconds);

    double now() { return backend.fakeClock().now(); }
    std::vector<std::string> tunesAt(std::string_view timeText) const;
    std::size_t countOf(std::string_view tune) const;

    // The characters shown on the screen from (row, column), read back from the pixels.
    std::string text(int row, int column, int length) const;
    std::string row(int r) const;
    const platform::graphics::Framebuffer& snapshot(std::size_t n) const {
        return snapshots_.at(n);
    }
    // The same on the snapshot `n` (in the order they were asked for).
    std::string row(int r, std::size_t n) const;
    std::string text(int row, int column, int length, std::size_t n) const;

    platform::graphics::HeadlessGraphics backend;
    platform::graphics::FollowingClock time;
    RefusableClock systemClock{time};
    NoPrinter printer;
    platform::graphics::GraphicsServices graphics;
    Clock clock;
    std::vector<QueuedTune> tunes;

  private:
    struct ClockChange {
        double at;
        platform::ClockTime time;
    };
    void applyClockChanges();
    void takeSnapshots();

    std::vector<ClockChange> clockChanges_;
    std::vector<double> snapshotMoments_;
    std::vector<platform::graphics::Framebuffer> snapshots_;
    platform::graphics::Font font_;
};

// Key shorthands.
platform::Key fKey(int n);
platform::Key esc();

} // namespace horolux::testing
