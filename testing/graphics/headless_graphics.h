#pragma once
// The headless graphics back end for tests: no window, a fake monotonic clock that moves only
// when the program waits, keys injected at chosen moments, and every note started recorded.
#include "platform/graphics/graphics.h"
#include "testing/headless.h"

#include <map>
#include <vector>

namespace platform::graphics {

class FakeMonotonicClock : public MonotonicClock {
  public:
    double now() override { return now_; }
    void sleepUntil(double t) override {
        if (t > now_) now_ = t;
    }
    void advance(double seconds) { sleepUntil(now_ + seconds); }

  private:
    double now_ = 0;
};

class HeadlessGraphics : public GraphicsBackend {
  public:
    void present(const Framebuffer& fb, const Palette& palette) override;
    // The next key whose moment has come. Waiting moves the fake clock: to the moment of the next
    // key when it comes within timeoutMs, else by timeoutMs. With timeoutMs < 0 and no key left
    // it throws KeysExhausted, which ends a test run.
    Key waitKey(int timeoutMs) override;
    MonotonicClock& clock() override { return clock_; }
    void startNote(const Note& note) override { notes_.push_back(note); }
    bool windowClosed() const override { return closed_; }

    // A key pressed now, or at `atSeconds` on the fake clock.
    void press(const Key& key);
    void pressAt(double atSeconds, const Key& key);
    void type(std::string_view text); // each character a key, pressed now
    std::size_t pendingKeys() const { return keys_.size(); }
    void closeWindow() { closed_ = true; }

    FakeMonotonicClock& fakeClock() { return clock_; }
    const std::vector<Note>& notesStarted() const { return notes_; }
    int presents() const { return presents_; }
    const Framebuffer& lastPresented() const { return shown_; }

  private:
    FakeMonotonicClock clock_;
    std::multimap<double, Key> keys_; // in order of their moments, same moments in press order
    std::vector<Note> notes_;
    Framebuffer shown_;
    int presents_ = 0;
    bool closed_ = false;
};

// A system clock that runs with a monotonic clock from a chosen start, so a headless run sees
// the time texts change as its fake clock moves.
class FollowingClock : public SystemClock {
  public:
    FollowingClock(MonotonicClock& monotonic, ClockTime start);
    ClockTime now() const override;
    [[nodiscard]] std::optional<std::string> setTime(int hour, int minute, int second) override;
    [[nodiscard]] std::optional<std::string> setDate(int year, int month, int day) override;

  private:
    MonotonicClock& monotonic_;
    long long startSeconds_; // seconds since 1970 of the clock time at origin_
    double origin_;          // the monotonic time it was set at
};

} // namespace platform::graphics
