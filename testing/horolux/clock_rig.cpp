/*
 * Drives the clock program inside the test process along a timetable of keys, clock changes and
 * snapshots, and reads what it shows back from the pixels. A test first queues its moments, then
 * calls runUntil, whose callback between passes applies the clock changes that are due, takes the
 * snapshots that are due and then calls the test's own hook. The time of day follows the back
 * end's monotonic clock, so all of these share one time line. Tunes are noted through a hook on
 * the clock and searched afterwards.
 */
#include "testing/horolux/clock_rig.h"

#include "horolux/music_log.h"
#include "platform/time_date_texts.h"
#include "testing/headless.h"

#include <algorithm>
#include <stdexcept>

namespace horolux::testing {

std::optional<std::string> RefusableClock::setTime(int hour, int minute, int second) {
    return refusal ? refusal : inner_.setTime(hour, minute, second);
}

std::optional<std::string> RefusableClock::setDate(int year, int month, int day) {
    return refusal ? refusal : inner_.setDate(year, month, day);
}

// Members are built in the order of the struct: backend first, because time follows its clock,
// then systemClock around time, then graphics and clock on top of them.
ClockRig::ClockRig(platform::ClockTime start)
    : time(backend.clock(), start),
      graphics(backend, systemClock, printer, HOROLUX_HELP_FOLDER), clock{graphics,
                                                                          {},
                                                                          nullptr,
                                                                          nullptr},
      font_(platform::graphics::loadCodePage437Font()) {
    // The hook keeps this, so the rig must stay at its address as long as clock may call it.
    clock.onTune = [this](std::string_view tune) {
        tunes.push_back({platform::formatTime(time.now(), platform::TimeLayout::TwoDigitFields),
                         std::string(tune)});
    };
    setUpClock(clock);
}

void ClockRig::pressAt(double seconds, const platform::Key& key) {
    backend.pressAt(seconds, key);
}

void ClockRig::typeAt(double seconds, std::string_view text) {
    // All the characters share one moment; they arrive in text order because the back end keeps
    // equal moments in press order.
    for (char c : text) pressAt(seconds, platform::Key::character(c));
}

void ClockRig::typeLineAt(double seconds, std::string_view text) {
    typeAt(seconds, text);
    pressAt(seconds, platform::keys::Return);
}

void ClockRig::setClockAt(double seconds, platform::ClockTime t) {
    clockChanges_.push_back({seconds, t});
}

void ClockRig::applyClockChanges() {
    const double t = now();
    // An applied change is erased, so it takes effect in one pass; returning false keeps it for a
    // later one.
    std::erase_if(clockChanges_, [&](const ClockChange& change) {
        if (change.at > t) return false;
        // Sets time and not systemClock, so a scheduled change lands even while
        // systemClock.refusal is set. A returned text means a refusal.
        if (time.setDate(change.time.year, change.time.month, change.time.day) ||
            time.setTime(change.time.hour, change.time.minute, change.time.second)) {
            throw std::logic_error("the following clock refused to be set");
        }
        return true;
    });
}

void ClockRig::snapshotAt(double seconds) {
    snapshotMoments_.push_back(seconds);
}

void ClockRig::takeSnapshots() {
    // The number of snapshots taken is also the index of the next moment, and no later moment is
    // looked at before it. Moments must therefore be asked for in rising order: after 5 then 2,
    // the second waits for 5 to pass.
    while (snapshots_.size() < snapshotMoments_.size() &&
           snapshotMoments_[snapshots_.size()] <= now()) {
        snapshots_.push_back(graphics.framebuffer());
    }
}

// Gives false both when the time is reached and when the keys run out, so a caller cannot tell
// these two apart.
bool ClockRig::runUntil(double seconds) {
    try {
        runClockScreens(clock, [&] {
            applyClockChanges();
            takeSnapshots();
            if (betweenPasses) betweenPasses();
            return now() < seconds;
        });
    } catch (const platform::ProgramExit&) {
        return true;
    } catch (const platform::KeysExhausted&) {
    }
    return false;
}

std::vector<std::string> ClockRig::tunesAt(std::string_view timeText) const {
    std::vector<std::string> found;
    for (const auto& t : tunes) {
        if (t.timeText == timeText) found.push_back(t.tune);
    }
    return found;
}

std::size_t ClockRig::countOf(std::string_view tune) const {
    return static_cast<std::size_t>(
        std::count_if(tunes.begin(), tunes.end(), [&](const auto& t) { return t.tune == tune; }));
}

namespace {

// The character whose glyph has exactly the lit pixels of the cell; printable ASCII first.
char readCell(const platform::graphics::Framebuffer& fb, const platform::graphics::Font& font,
              int row, int column) {
    // Packs the cell as a font glyph is packed, leftmost pixel in bit 0x80, so x = 2 sets 0x20.
    // Cells count from 1: column 3 covers pixels 16 to 23.
    platform::graphics::Glyph lit{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (fb.pixel((column - 1) * 8 + x, (row - 1) * 8 + y) != 0) {
                lit[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
            }
        }
    }
    for (int ch = 32; ch < 256; ++ch) {
        if (font.glyph(static_cast<unsigned char>(ch)) == lit) return static_cast<char>(ch);
    }
    // Reached when drawing has changed the cell so that it matches no glyph from 32 up.
    return '?';
}

std::string shownText(const platform::graphics::Framebuffer& fb,
                      const platform::graphics::Font& font, int row, int column, int length) {
    std::string shown;
    for (int c = column; c < column + length; ++c) shown += readCell(fb, font, row, c);
    return shown;
}

} // namespace

std::string ClockRig::text(int row, int column, int length) const {
    return shownText(graphics.framebuffer(), font_, row, column, length);
}

std::string ClockRig::row(int r) const {
    return text(r, 1, graphics.framebuffer().width() / 8);
}

std::string ClockRig::row(int r, std::size_t n) const {
    // at throws std::out_of_range when the run ended before snapshot n was taken.
    return text(r, 1, snapshots_.at(n).width() / 8, n);
}

std::string ClockRig::text(int row, int column, int length, std::size_t n) const {
    return shownText(snapshots_.at(n), font_, row, column, length);
}

platform::Key fKey(int n) {
    return platform::Key::function(n);
}
platform::Key esc() {
    return platform::keys::Esc;
}

} // namespace horolux::testing
