/*
 * Turns music text into timed notes in one pass. Each letter goes to command, which either changes
 * the settings held in out_ or builds a note or rest from them, so a setting affects only what
 * comes after it. add turns pitch, length and tempo into seconds. The settings as they stand at
 * the end are returned with the notes; text that breaks a rule throws, and then neither is
 * returned.
 */
#include "platform/graphics/music.h"

#include "platform/graphics/command_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

namespace platform::graphics {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw IllegalFunctionCall{what};
}

// Octave 0 in just intonation, C to B.
constexpr double naturalHz[7] = {66, 74.25, 82.5, 88, 99, 110, 123.75};
constexpr int naturalSemitone[7] = {0, 2, 4, 5, 7, 9, 11}; // C D E F G A B

// A number in `low`..`high` that must follow the command `what`.
int ranged(CommandText& in, const char* what, int low, int high) {
    const long n = in.required(what);
    if (n < low || n > high) fail(std::string("value out of range after ") + what);
    return static_cast<int>(n);
}

int dots(CommandText& in) {
    int n = 0;
    while (in.accept('.')) ++n;
    return n;
}

class MusicParser {
  public:
    explicit MusicParser(const MusicSettings& s) { out_.settings = s; }

    ParsedMusic run(std::string_view text) {
        CommandText in(text);
        while (!in.atEnd()) command(in.letter(), in);
        // Moves the result out, so one parser serves one text; parseMusic makes a new one for each
        // call.
        return std::move(out_);
    }

  private:
    MusicSettings& s() { return out_.settings; }

    void command(char c, CommandText& in) {
        if (c >= 'A' && c <= 'G') return note(c, in);
        switch (c) {
        case 'M':
            return mode(in);
        case 'T':
            s().tempo = ranged(in, "T", 32, 255);
            return;
        case 'O':
            s().octave = ranged(in, "O", 0, 6);
            return;
        case 'L':
            s().length = ranged(in, "L", 1, 64);
            return;
        case 'P':
            return rest(in);
        case 'N':
            return numberedNote(in);
        case '<':
            // At either end of the range a step leaves the octave where it is, whereas O with a
            // number outside 0 to 6 throws.
            s().octave = std::max(0, s().octave - 1);
            return;
        case '>':
            s().octave = std::min(6, s().octave + 1);
            return;
        default:
            fail(std::string("unknown music command ") + c);
        }
    }

    void mode(CommandText& in) {
        if (in.accept('F')) {
            s().background = false;
        } else if (in.accept('B')) {
            s().background = true;
        } else if (in.accept('L')) {
            s().soundingPart = 1.0;
        } else if (in.accept('N')) {
            s().soundingPart = 7.0 / 8.0;
        } else if (in.accept('S')) {
            s().soundingPart = 0.5;
        } else {
            fail("M must be followed by F, B, L, N or S");
        }
    }

    void note(char c, CommandText& in) {
        // The table starts at C, so A and B come after G: C gives 0, G gives 4, A gives 5 and B
        // gives 6.
        const int index = c >= 'C' ? c - 'C' : c - 'A' + 5; // C D E F G A B
        // A sharp or flat lies a tempered semitone from the natural note it is written on.
        int accidental = 0;
        if (in.accept('#') || in.accept('+')) {
            accidental = 1;
        } else if (in.accept('-')) {
            accidental = -1;
        }
        // The octave and the accidental add up in the exponent: A in octave 2 is 110 * 4 = 440 Hz,
        // and a sharp on B needs no carry into the next octave.
        const double hz = naturalHz[index] * std::exp2(s().octave + accidental / 12.0);
        // Read before the call to add, because the digits precede the dots in the text and the
        // order in which arguments are evaluated is not fixed.
        const auto own = in.number();
        if (own && (*own < 1 || *own > 64)) fail("note length outside 1 to 64");
        add(hz, own.value_or(s().length), dots(in), s().soundingPart);
    }

    void rest(CommandText& in) {
        const int length = ranged(in, "P", 1, 64);
        add(0, length, dots(in), 0);
    }

    void numberedNote(CommandText& in) {
        const int n = ranged(in, "N", 0, 84);
        if (n == 0) return add(0, s().length, dots(in), 0);
        // N counts semitones from 1, the C of octave 0: 46 gives octave 3 and semitone 9, an A.
        add(noteFrequency((n - 1) / 12, (n - 1) % 12), s().length, dots(in), s().soundingPart);
    }

    void add(double hz, int length, int dots, double soundingPart) {
        // A whole note lasts four quarter notes, 240 / tempo seconds: length 4 at tempo 120 gives
        // 240 / 480 = 0.5 s. Each dot adds half of the addition before it, so two dots make that
        // 0.5 + 0.25 + 0.125 = 0.875 s.
        double seconds = 240.0 / (static_cast<double>(length) * s().tempo);
        double addition = seconds / 2;
        for (int i = 0; i < dots; ++i, addition /= 2) seconds += addition;
        Note n;
        n.frequencyHz = hz;
        n.lengthSeconds = seconds;
        n.soundingSeconds = seconds * soundingPart;
        out_.notes.push_back(n);
    }

    ParsedMusic out_;
};

} // namespace

double noteFrequency(int octave, int semitone) {
    // A semitone between two natural notes is a tempered semitone above the lower one.
    int natural = 0;
    while (natural < 6 && naturalSemitone[natural + 1] <= semitone) ++natural;
    // Semitone 6 stops the search at F (semitone 5), so in octave 0 it becomes 88 Hz raised by one
    // tempered semitone.
    const double base = naturalHz[natural] * std::exp2(octave);
    return base * std::exp2((semitone - naturalSemitone[natural]) / 12.0);
}

ParsedMusic parseMusic(std::string_view text, const MusicSettings& settings) {
    return MusicParser(settings).run(text);
}

} // namespace platform::graphics
