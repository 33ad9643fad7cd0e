// The music language: whatever the text, every note is a rest or lies within the seven octaves
// (a flat C of octave 0 up to a sharp B of octave 6), every length is finite, positive and at
// most a dotted whole note at the slowest tempo, and the settings stay within their ranges.
#include "fuzz_check.h"
#include "platform/graphics/music.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace platform::graphics;

// A semitone below C of octave 0 (66 Hz) and above B of octave 6 (123.75 Hz * 64).
const double lowestHz = 66 * std::exp2(-1.0 / 12);
const double highestHz = 123.75 * 64 * std::exp2(1.0 / 12);
// A whole note at 32 quarters a minute lasts 7.5 s; dots add less than as much again.
constexpr double longestSeconds = 15.0;

void checkNote(const Note& n) {
    fuzz::require(n.frequencyHz == 0 || (n.frequencyHz >= lowestHz * (1 - 1e-12) &&
                                         n.frequencyHz <= highestHz * (1 + 1e-12)),
                  "a note is a rest or within octaves 0..6");
    fuzz::require(std::isfinite(n.lengthSeconds) && n.lengthSeconds > 0 &&
                      n.lengthSeconds < longestSeconds,
                  "a note's length is finite, positive and bounded");
    fuzz::require(n.soundingSeconds >= 0 && n.soundingSeconds <= n.lengthSeconds,
                  "the sounding part lies within the note");
    fuzz::require(n.frequencyHz != 0 || n.soundingSeconds == 0, "a rest does not sound");
}

void checkSettings(const MusicSettings& s) {
    fuzz::require(s.tempo >= 32 && s.tempo <= 255, "tempo 32..255");
    fuzz::require(s.octave >= 0 && s.octave <= 6, "octave 0..6");
    fuzz::require(s.length >= 1 && s.length <= 64, "length 1..64");
    fuzz::require(s.soundingPart == 1.0 || s.soundingPart == 7.0 / 8.0 || s.soundingPart == 0.5,
                  "legato, normal or staccato");
}

} // namespace

// One music text per line, the settings carried from one to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view texts = fuzz::asText(data, size);
    MusicSettings settings;
    while (!texts.empty()) {
        const std::size_t end = std::min(texts.find('\n'), texts.size());
        try {
            const ParsedMusic music = parseMusic(texts.substr(0, end), settings);
            for (const Note& note : music.notes) checkNote(note);
            settings = music.settings;
        } catch (const IllegalFunctionCall&) {
            // Refused text is reported to the program; nothing of it plays.
        }
        checkSettings(settings);
        texts.remove_prefix(std::min(end + 1, texts.size()));
    }
    return 0;
}
