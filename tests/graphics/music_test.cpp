// The music language (lengths, frequencies, dots, rests, articulation, settings that carry over,
// errors) and the queue timed by the fake clock.
#include "graphics_fixture.h"
#include "platform/graphics/music.h"

#include <cmath>
#include <numeric>

namespace platform::graphics {
namespace {

// The clock's tunes.
constexpr const char* phrase1 = "mb ml t90 o1 l4 cgaf1p1";
constexpr const char* phrase2 = "mb ml t90 o1 l4 afgc.p6";
constexpr const char* phrase3 = "mb ml t90 o1 l4 fgaf.p6";
constexpr const char* phrase4 = "mb ml t90 o1 l4 fagc.p6";
constexpr const char* strike = "mb ms t60 o1 l1 a";
constexpr const char* alarm = "mb ml t120 o1 c<bagfedc>c<bagfedc>c<afdb>c<gedc>c<bagfedc.";

double total(const std::vector<Note>& notes) {
    return std::accumulate(notes.begin(), notes.end(), 0.0,
                           [](double s, const Note& n) { return s + n.lengthSeconds; });
}

std::vector<Note> parse(std::string_view text, MusicSettings s = {}) {
    return parseMusic(text, s).notes;
}

TEST(MusicParser, TheClockTunesLastWhatTheirNotesSay) {
    struct Case {
        const char* text;
        std::size_t places;
        double seconds;
    };
    for (Case c :
         {Case{phrase1, 5, 22.0 / 3}, Case{phrase2, 5, 31.0 / 9}, Case{phrase3, 5, 31.0 / 9},
          Case{phrase4, 5, 31.0 / 9}, Case{strike, 1, 4.0}, Case{alarm, 34, 69.0 / 4}}) {
        const auto notes = parse(c.text);
        EXPECT_EQ(notes.size(), c.places) << c.text;
        EXPECT_NEAR(total(notes), c.seconds, 1e-9) << c.text;
    }
}

TEST(MusicParser, ALengthSetByOneTuneCarriesIntoTheNext) {
    const ParsedMusic struck = parseMusic(strike, {});
    EXPECT_TRUE(struck.settings.background);
    EXPECT_EQ(struck.settings.length, 1);
    EXPECT_NEAR(total(parseMusic(alarm, struck.settings).notes), 69.0, 1e-9);
    const ParsedMusic chimed = parseMusic(phrase1, struck.settings);
    EXPECT_NEAR(total(parseMusic(alarm, chimed.settings).notes), 69.0 / 4, 1e-9);
    EXPECT_EQ(parseMusic(alarm, {}).settings.octave, 0); // the alarm leaves octave 0
}

TEST(MusicParser, OctavesDoubleFromTheOctaveZeroScale) {
    const double scale[7] = {66, 74.25, 82.5, 88, 99, 110, 123.75};
    for (int octave = 0; octave <= 6; ++octave) {
        const auto notes = parse("o" + std::to_string(octave) + " cdefgab");
        ASSERT_EQ(notes.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            EXPECT_DOUBLE_EQ(notes[static_cast<std::size_t>(i)].frequencyHz,
                             scale[i] * (1 << octave))
                << octave << " " << i;
        }
    }
    EXPECT_DOUBLE_EQ(parse("o1 a")[0].frequencyHz, 220);
}

TEST(MusicParser, OctaveStepsAreClampedAndSharpsAreASemitoneUp) {
    struct Case {
        const char* text;
        double hz;
    };
    for (Case c : {Case{"o0 < a", 110}, Case{"o0 <<< >a", 220}, Case{"o6 > a", 7040},
                   Case{"o6 >>>> c", 4224}, Case{"o1 c#", 132 * std::exp2(1.0 / 12)},
                   Case{"o1 c+", 132 * std::exp2(1.0 / 12)},
                   Case{"o1 e-", 165 / std::exp2(1.0 / 12)}, Case{"c", 1056}}) {
        EXPECT_NEAR(parse(c.text)[0].frequencyHz, c.hz, 1e-9) << c.text;
    }
}

TEST(MusicParser, LengthsDotsRestsAndArticulation) {
    struct Case {
        const char* text; // one note or rest at the defaults: T120, L4, MN
        double length;
        double sounding;
        bool rest;
    };
    for (Case c :
         {Case{"c", 0.5, 0.4375, false}, Case{"c.", 0.75, 0.65625, false},
          Case{"c..", 0.875, 0.765625, false}, Case{"l8 c", 0.25, 0.21875, false},
          Case{"c2", 1.0, 0.875, false}, Case{"l1c16", 0.125, 0.109375, false},
          Case{"ml c", 0.5, 0.5, false}, Case{"ms c", 0.5, 0.25, false},
          Case{"t60 c", 1.0, 0.875, false},
          Case{"t255 l64 c", 240.0 / (64 * 255), 240.0 / (64 * 255) * 7 / 8, false},
          Case{"p4", 0.5, 0, true}, Case{"p1.", 3.0, 0, true}, Case{"P 6", 1.0 / 3, 0, true},
          Case{"n0", 0.5, 0, true}, Case{"n37", 0.5, 0.4375, false}}) {
        const auto notes = parse(c.text);
        ASSERT_EQ(notes.size(), 1u) << c.text;
        EXPECT_NEAR(notes[0].lengthSeconds, c.length, 1e-12) << c.text;
        EXPECT_NEAR(notes[0].soundingSeconds, c.sounding, 1e-12) << c.text;
        EXPECT_EQ(notes[0].frequencyHz == 0, c.rest) << c.text;
    }
    EXPECT_DOUBLE_EQ(parse("n37")[0].frequencyHz, 528); // C of octave 3
}

TEST(MusicParser, BadTextIsAnErrorAndChangesNoSetting) {
    for (const char* bad : {"t31", "t256", "t", "o7", "o", "l0", "l65", "x", "m", "mx", "p", "p0",
                            "p65", "c0", "c65", "n85", "t99999999", "c#x"}) {
        EXPECT_THROW(parse(bad), IllegalFunctionCall) << bad;
    }
}

struct QueueFixture : GraphicsFixture {
    double now() { return backend.clock().now(); }
    void drain() {
        while (gfx.musicQueueLength() > 0) gfx.idle(1000);
    }
    // The notes are contiguous: each starts when the one before it ends.
    void expectBackToBack() {
        const auto& h = gfx.musicHistory();
        for (std::size_t i = 1; i < h.size(); ++i) {
            EXPECT_NEAR(h[i].startSeconds, h[i - 1].startSeconds + h[i - 1].lengthSeconds, 1e-9)
                << i;
        }
    }
    double playedFor() {
        const auto& h = gfx.musicHistory();
        return h.back().startSeconds + h.back().lengthSeconds - h.front().startSeconds;
    }
};

TEST_F(QueueFixture, BackgroundReturnsAtOnceAndTheQueuePlaysOnTheClock) {
    gfx.playMusic(phrase2);
    EXPECT_EQ(now(), 0);
    EXPECT_EQ(gfx.musicQueueLength(), 5u);
    EXPECT_EQ(gfx.musicHistory().size(), 1u) << "the first note starts at once";
    backend.fakeClock().advance(2.1); // three quarters at tempo 90 take 2 s
    EXPECT_EQ(gfx.musicQueueLength(), 2u);
    drain();
    EXPECT_EQ(gfx.musicHistory().size(), 5u);
    EXPECT_NEAR(playedFor(), 31.0 / 9, 1e-9);
    expectBackToBack();
    EXPECT_EQ(backend.notesStarted().size(), 5u);
    EXPECT_DOUBLE_EQ(backend.notesStarted()[3].lengthSeconds, 1.0); // the dotted quarter
    EXPECT_EQ(backend.notesStarted()[4].frequencyHz, 0);
}

TEST_F(QueueFixture, HourChimeAndStrikesFitTheQueueWithoutWaiting) {
    for (const char* t : {phrase4, phrase3, phrase2, phrase1}) gfx.playMusic(t);
    EXPECT_EQ(now(), 0);
    EXPECT_EQ(gfx.musicQueueLength(), 20u);
    drain();
    EXPECT_NEAR(playedFor(), 53.0 / 3, 1e-9);
    const double start = now();
    for (int i = 0; i < 12; ++i) gfx.playMusic(strike);
    EXPECT_EQ(now(), start);
    drain();
    const auto& h = gfx.musicHistory();
    ASSERT_EQ(h.size(), 32u);
    EXPECT_NEAR(h.back().startSeconds - h[20].startSeconds, 44.0, 1e-9); // strikes 4 s apart
    EXPECT_DOUBLE_EQ(h.back().soundingSeconds, 2.0);
    EXPECT_DOUBLE_EQ(h.back().frequencyHz, 220);
}

TEST_F(QueueFixture, TheAlarmTuneWaitsForRoomForItsLastNote) {
    gfx.playMusic(alarm); // 34 notes: 33 places, so the last waits for the first to end
    EXPECT_DOUBLE_EQ(now(), 0.5);
    EXPECT_EQ(gfx.musicQueueLength(), 33u);
    gfx.playMusic(alarm); // again at once: each note waits for a place
    // Its last note finds room when the 33 notes left of the first tune (the last one dotted)
    // and its own first note have been played.
    EXPECT_DOUBLE_EQ(now(), 0.5 + 32 * 0.5 + 0.75 + 0.5);
    drain();
    EXPECT_NEAR(playedFor(), 2 * 69.0 / 4, 1e-9);
    expectBackToBack();
}

// Queueing that never waits: a caller that must keep time (the clock) queues more than the
// places hold, and the notes play on back to back while it goes on.
TEST_F(QueueFixture, QueueingWithoutWaitingKeepsEveryNoteInOrder) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(gfx.queueMusic(alarm));
    EXPECT_EQ(now(), 0) << "no wait, though 102 notes take more than the 33 places";
    EXPECT_EQ(gfx.musicQueueLength(), 102u);
    backend.fakeClock().advance(10);
    EXPECT_EQ(gfx.musicQueueLength(), 82u) << "twenty quarter notes played";
    gfx.playMusic(strike); // waits for a place: until 70 notes (two of them dotted) have ended
    EXPECT_DOUBLE_EQ(now(), 70 * 0.5 + 2 * 0.25);
    drain();
    EXPECT_EQ(gfx.musicHistory().size(), 103u);
    EXPECT_NEAR(playedFor(), 3 * 69.0 / 4 + 4.0, 1e-9);
    expectBackToBack();
}

TEST_F(QueueFixture, QueueingWithoutWaitingRefusesPastTheBacklogLimit) {
    const std::size_t alarms = GraphicsServices::musicBacklogLimit / 34;
    for (std::size_t i = 0; i < alarms; ++i) ASSERT_TRUE(gfx.queueMusic(alarm)) << i;
    EXPECT_FALSE(gfx.queueMusic(alarm));
    EXPECT_EQ(gfx.musicQueueLength(), alarms * 34) << "nothing of the refused tune";
    EXPECT_TRUE(gfx.queueMusic("mb c")) << "one note still fits";
    EXPECT_EQ(now(), 0);
}

TEST_F(QueueFixture, AfterAStrikeTheAlarmPlaysInWholeNotes) {
    gfx.playMusic(strike);
    drain();
    const std::size_t before = gfx.musicHistory().size();
    gfx.playMusic(alarm);
    EXPECT_DOUBLE_EQ(now(), 4.0 + 2.0); // after the strike, one whole note at tempo 120
    drain();
    const auto& h = gfx.musicHistory();
    EXPECT_NEAR(h.back().startSeconds + h.back().lengthSeconds - h[before].startSeconds, 69.0,
                1e-9);
}

TEST_F(QueueFixture, ForegroundWaitsUntilTheQueueIsPlayed) {
    gfx.playMusic(phrase1);
    gfx.playMusic("mf t120 l4 o2 c d");
    EXPECT_NEAR(now(), 22.0 / 3 + 1.0, 1e-9);
    EXPECT_EQ(gfx.musicQueueLength(), 0u);
}

TEST_F(QueueFixture, BadMusicQueuesNothing) {
    EXPECT_THROW(gfx.playMusic("mb c d e x"), IllegalFunctionCall);
    EXPECT_EQ(gfx.musicQueueLength(), 0u);
    gfx.playMusic("c"); // still foreground: the bad text set nothing
    EXPECT_DOUBLE_EQ(now(), 0.5);
}

} // namespace
} // namespace platform::graphics

namespace platform::graphics {
namespace {

// A clock that chimes for months must not keep every note it ever played.
TEST(MusicQueue, KeepsARecentHistoryOnly) {
    FakeMonotonicClock clock;
    MusicQueue queue(clock, nullptr);
    const std::size_t played = 3 * MusicQueue::historyKept;
    for (std::size_t i = 0; i < played; ++i) {
        queue.push(Note{110, 0.5, 0.5, 0});
        clock.advance(0.5);
        queue.update();
    }
    ASSERT_GE(queue.history().size(), MusicQueue::historyKept);
    EXPECT_LE(queue.history().size(), 2 * MusicQueue::historyKept);
    EXPECT_DOUBLE_EQ(queue.history().back().startSeconds, 0.5 * static_cast<double>(played - 1))
        << "the newest note is kept";
}

} // namespace
} // namespace platform::graphics
