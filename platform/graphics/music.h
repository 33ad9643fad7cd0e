#pragma once
// The music command language and the queue that plays its notes on a monotonic clock.
#include "platform/graphics/graphics.h"

#include <deque>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::graphics {

// Settings that carry over from one music text to the next.
struct MusicSettings {
    bool background = false;
    double soundingPart = 7.0 / 8.0; // ML 1, MN 7/8, MS 1/2
    int tempo = 120;                 // quarter notes per minute
    int octave = 4;
    int length = 4; // 1 whole note ... 64
};

struct ParsedMusic {
    std::vector<Note> notes; // start times not yet known
    MusicSettings settings;  // the settings after the text
};

// Parses `text` from `settings`; throws IllegalFunctionCall for text it cannot play.
ParsedMusic parseMusic(std::string_view text, const MusicSettings& settings);

// The frequency of a note: semitone 0 (C) to 11 (B) of octave 0 to 6; C of octave 0 is 66 Hz,
// the natural notes follow 66, 74.25, 82.5, 88, 99, 110, 123.75 Hz and each octave doubles.
double noteFrequency(int octave, int semitone);

// One playing note and up to 32 waiting ones, timed by the clock: each note starts when the one
// before it ends, or when it is queued if the queue was empty.
class MusicQueue {
  public:
    static constexpr std::size_t capacity = 33;      // playing + 32 waiting
    static constexpr std::size_t historyKept = 4096; // at least this many recent notes

    using StartNote = std::function<void(const Note&)>;
    MusicQueue(MonotonicClock& clock, StartNote startNote)
        : clock_(clock), start_(std::move(startNote)) {}

    // Starts the notes whose time has come and drops the finished ones.
    void update();
    bool full(); // every place is taken: a caller that waits for room waits now
    // Queues a note behind the others. A caller may queue past the places (a backlog): those
    // notes move up in the same order as the ones before them end.
    void push(Note note);
    std::size_t length();
    // When the next note changes (the playing one ends); infinity with an empty queue.
    double nextChange() const;
    double endOfQueue() const; // when the last queued note ends (now when empty)
    // The notes started so far, oldest first: at least the last historyKept of them.
    const std::vector<Note>& history() const { return history_; }

  private:
    void startFront(double at);

    MonotonicClock& clock_;
    StartNote start_;
    std::deque<Note> queue_; // the front plays
    std::vector<Note> history_;
};

} // namespace platform::graphics
