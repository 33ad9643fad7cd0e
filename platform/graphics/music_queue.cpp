#include "platform/graphics/music.h"

#include <limits>

namespace platform::graphics {

void MusicQueue::startFront(double at) {
    Note& n = queue_.front();
    n.startSeconds = at;
    // The history serves tests and logs; a clock that runs for months keeps only the recent part.
    if (history_.size() >= 2 * historyKept)
        history_.erase(history_.begin(), history_.begin() + historyKept);
    history_.push_back(n);
    if (start_) start_(n);
}

void MusicQueue::update() {
    const double now = clock_.now();
    while (!queue_.empty()) {
        const Note& playing = queue_.front();
        const double end = playing.startSeconds + playing.lengthSeconds;
        if (now < end) return;
        queue_.pop_front();
        // The next note follows on exactly, however late this update comes.
        if (!queue_.empty()) startFront(end);
    }
}

bool MusicQueue::full() {
    update();
    return queue_.size() >= capacity;
}

void MusicQueue::push(Note note) {
    update();
    queue_.push_back(note);
    if (queue_.size() == 1) startFront(clock_.now());
}

std::size_t MusicQueue::length() {
    update();
    return queue_.size();
}

double MusicQueue::nextChange() const {
    if (queue_.empty()) return std::numeric_limits<double>::infinity();
    return queue_.front().startSeconds + queue_.front().lengthSeconds;
}

double MusicQueue::endOfQueue() const {
    if (queue_.empty()) return clock_.now();
    double end = queue_.front().startSeconds;
    for (const Note& n : queue_) end += n.lengthSeconds;
    return end;
}

} // namespace platform::graphics
