// The running clock: what it shows and which tunes it queues at which second.
#include "horolux/chime_schedule.h"
#include "testing/horolux/clock_rig.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace horolux::testing {
namespace {

const ChimeTunes tunes = loadChimeTunes();
const std::vector<std::string> hourPhrases = {tunes[3], tunes[2], tunes[1], tunes[0]};
const std::vector<std::string> quarter = {tunes[0]};

std::vector<std::string> strikesOf(int n) {
    return std::vector<std::string>(n, tunes[4]);
}

// Row 1 as shown: the words from column 1, the time from column 32, column 40 blank.
std::string rowOne(const std::string& words, const std::string& time) {
    return words + std::string(31 - words.size(), ' ') + time + " ";
}

TEST(RunningClock, ShowsWordsTimeDateAndHelpLine) {
    ClockRig rig(at(17, 42, 35));
    rig.runUntil(1.5);
    EXPECT_EQ(rig.row(1), rowOne("Five forty two PM", "17:42:36"));
    // The rim passes through the middle of rows 2 and 24; the texts stay in the corners.
    EXPECT_EQ(rig.text(2, 1, 12), std::string(12, ' '));
    EXPECT_EQ(rig.text(2, 29, 12), "   22-12-26 ");
    EXPECT_EQ(rig.text(24, 1, 12), std::string(12, ' '));
    EXPECT_EQ(rig.row(25), " F1 Help                    F8 Reminder ");
}

TEST(RunningClock, WordsFollowTheMinuteAndWipeALongerLine) {
    ClockRig rig(at(0, 0, 58));
    rig.runUntil(3.5); // 00:00:58 midnight, then 00:01:00 and 00:01:01
    EXPECT_EQ(rig.row(1), rowOne("Twelve one AM", "00:01:01"));
}

TEST(RunningClock, DateIsShownDayFirstWithTwoDigitYear) {
    ClockRig rig({2027, 3, 7, 9, 0, 10});
    rig.runUntil(0.5);
    EXPECT_EQ(rig.text(2, 32, 8), "07-03-27");
}

struct ScheduleRun {
    const char* name;
    platform::ClockTime start;
    double seconds;
    std::vector<QueuedTune> expected;
};

std::vector<QueuedTune> queuedAt(const char* timeText, const std::vector<std::string>& list) {
    std::vector<QueuedTune> queued;
    for (const auto& tune : list) queued.push_back({timeText, tune});
    return queued;
}

std::vector<QueuedTune> join(std::vector<QueuedTune> a, const std::vector<QueuedTune>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ChimesOfTheRunningClock : public ::testing::TestWithParam<ScheduleRun> {};

TEST_P(ChimesOfTheRunningClock, EachTuneQueuedOnceAtItsSecond) {
    const auto& c = GetParam();
    ClockRig rig(c.start);
    rig.runUntil(c.seconds);
    ASSERT_EQ(rig.tunes.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(rig.tunes[i].timeText, c.expected[i].timeText) << i;
        EXPECT_EQ(rig.tunes[i].tune, c.expected[i].tune) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OverTheDay, ChimesOfTheRunningClock,
    ::testing::Values(
        ScheduleRun{"Noon", at(11, 59, 38), 23.5,
                    join(queuedAt("11:59:41", hourPhrases), queuedAt("12:00:00", strikesOf(12)))},
        ScheduleRun{"Midnight", at(23, 59, 58), 3, queuedAt("00:00:00", strikesOf(12))},
        ScheduleRun{"OneAm", at(0, 59, 58), 3, queuedAt("01:00:00", strikesOf(1))},
        ScheduleRun{"OnePm", at(12, 59, 58), 3, queuedAt("13:00:00", strikesOf(1))},
        ScheduleRun{"QuarterPast", at(8, 14, 59), 2.5, queuedAt("08:15:00", quarter)},
        ScheduleRun{"HalfPast", at(8, 29, 59), 2.5, queuedAt("08:30:00", quarter)},
        ScheduleRun{"QuarterTo", at(8, 44, 59), 2.5, queuedAt("08:45:00", quarter)},
        ScheduleRun{"Nothing", at(8, 15, 1), 20, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The loop sleeps after each drawn second until the next one should have begun. Waking a
// little late or a little early (a time text that turns over late) must still draw every
// second, at most a few passes after it began, and so sound every chime.
class PacedLoop : public ::testing::TestWithParam<double> {};

TEST_P(PacedLoop, DrawsEverySecondSoonAfterItBegins) {
    const double landing = GetParam();   // seconds after the next whole second
    ClockRig rig(at(8, 14, 50));         // whole seconds of the fake clock are whole seconds here
    std::map<std::string, double> drawn; // time text: how far into its second it was drawn
    rig.clock.pauseMs = [&] {            // asked after every pass that drew a second
        drawn.emplace(rig.text(1, 32, 8), rig.now() - std::floor(rig.now()));
        const double wake = std::floor(rig.now() - landing) + 1 + landing; // always ahead
        return static_cast<int>((wake - rig.now()) * 1000);
    };
    int passes = 0;
    rig.betweenPasses = [&] { passes += rig.now() > 1; }; // the first second polls
    rig.runUntil(15.5);
    EXPECT_EQ(drawn.size(), 16u) << "08:14:50 to 08:15:05";
    for (const auto& [text, late] : drawn) EXPECT_LT(late, 0.05) << text;
    EXPECT_EQ(rig.tunesAt("08:15:00"), quarter);
    EXPECT_LE(passes, 2 * 15 + 2) << "it sleeps between the seconds, waking at most twice";
}

INSTANTIATE_TEST_SUITE_P(Landing, PacedLoop, ::testing::Values(0.010, -0.015),
                         testing_support::ReadableName());

TEST(ChimeSwitch, F3SilencesChimesAndStrikes) {
    ClockRig rig(at(11, 59, 38));
    rig.pressAt(0.5, fKey(3));
    rig.runUntil(23.5);
    EXPECT_TRUE(rig.tunes.empty());
}

TEST(ChimeSwitch, F3TwiceRestoresThem) {
    ClockRig rig(at(11, 59, 38));
    rig.pressAt(0.5, fKey(3));
    rig.pressAt(1.0, fKey(3));
    rig.runUntil(23.5);
    EXPECT_EQ(rig.tunesAt("11:59:41"), hourPhrases);
    EXPECT_EQ(rig.tunesAt("12:00:00"), strikesOf(12));
}

TEST(ChimeDemo, F4PlaysHourChimeAndThreeStrikesWithChimesOnOrOff) {
    for (bool chimesOff : {false, true}) {
        ClockRig rig(at(10, 20, 0));
        if (chimesOff) rig.pressAt(0.3, fKey(3));
        rig.pressAt(0.6, fKey(4));
        rig.runUntil(2.5);
        std::vector<std::string> expected = hourPhrases;
        for (const auto& s : strikesOf(3)) expected.push_back(s);
        EXPECT_EQ(rig.tunesAt("10:20:00"), expected) << "chimes off: " << chimesOff;
        EXPECT_EQ(rig.tunes.size(), expected.size());
        // The reading goes on with the real hour.
        EXPECT_EQ(rig.row(1), rowOne("Ten twenty  AM", "10:20:02"));
    }
}

// A pass that comes late (a command screen was open, the machine was busy or asleep, the
// clock was set) still sounds what fell due meanwhile, once, as soon as the clock runs again.
TEST(LateSecond, ChimeDueWhileTheDialogIsShownIsPlayedOnReturn) {
    ClockRig rig(at(11, 59, 38));
    rig.pressAt(1.5, fKey(8)); // 11:59:39
    rig.typeLineAt(5.5, "*");  // back at 11:59:43
    rig.runUntil(23.5);
    EXPECT_EQ(rig.tunesAt("11:59:43"), hourPhrases);
    EXPECT_EQ(rig.tunesAt("12:00:00"), strikesOf(12));
    EXPECT_EQ(rig.tunes.size(), 16u);
}

TEST(LateSecond, StrikesDueWhileTheHelpIsShownArePlayedOnReturn) {
    ClockRig rig(at(11, 59, 58));
    rig.pressAt(0.5, fKey(1));
    rig.pressAt(3.5, platform::Key::character(' '));
    rig.runUntil(6);
    EXPECT_EQ(rig.tunesAt("12:00:01"), strikesOf(12)) << "on return from the help";
    EXPECT_EQ(rig.tunes.size(), 12u);
    EXPECT_EQ(rig.text(1, 32, 8), "12:00:03");
}

// F4 pressed a few times queues far more notes than the music service's places: the clock
// neither waits for them nor misses the reminder, and every second is drawn on time.
TEST(LateSecond, AFullMusicQueueHoldsNeitherTheReminderNorThePicture) {
    ClockRig rig(at(10, 14, 58));
    rig.clock.state.reminderTime = "10:15:05";
    for (double t : {0.2, 0.4, 0.6, 0.8}) rig.pressAt(t, fKey(4));
    for (int s = 1; s <= 12; ++s) rig.snapshotAt(s + 0.5);
    rig.runUntil(13);
    EXPECT_EQ(rig.tunesAt("10:15:00"), quarter);
    EXPECT_EQ(rig.tunesAt("10:15:05"), std::vector<std::string>{std::string(alarmTune)});
    EXPECT_EQ(rig.tunes.size(), 4 * 7 + 2u);
    for (int s = 1; s <= 12; ++s) {
        const int minute = (58 + s) / 60 + 14;
        const int second = (58 + s) % 60;
        const std::string shown = "10:" + std::to_string(minute) + ":" + (second < 10 ? "0" : "") +
                                  std::to_string(second);
        EXPECT_EQ(rig.text(1, 32, 8, static_cast<std::size_t>(s - 1)), shown) << s;
    }
}

struct ClockSetCase {
    const char* name;
    platform::ClockTime start;
    double setAt;
    platform::ClockTime setTo;
    double seconds;
    std::vector<QueuedTune> expected;
};

class ClockSet : public ::testing::TestWithParam<ClockSetCase> {};

TEST_P(ClockSet, SoundsWhatFellDueOnceAndNothingTwice) {
    const auto& c = GetParam();
    ClockRig rig(c.start);
    rig.clock.state.reminderTime = "09:00:00";
    rig.setClockAt(c.setAt, c.setTo);
    rig.runUntil(c.seconds);
    ASSERT_EQ(rig.tunes.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(rig.tunes[i].timeText, c.expected[i].timeText) << i;
        EXPECT_EQ(rig.tunes[i].tune, c.expected[i].tune) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Jumps, ClockSet,
    ::testing::Values(
        // Hours skipped: the last of each kind, oldest first, not every chime of those hours.
        ClockSetCase{
            "HoursAhead", at(8, 10, 0), 1.2, at(11, 20, 0), 2.5,
            join(join(queuedAt("11:20:00", {std::string(alarmTune)}),
                      queuedAt("11:20:00", hourPhrases)),
                 join(queuedAt("11:20:00", strikesOf(11)), queuedAt("11:20:00", quarter)))},
        // Set back: nothing at the jump, and the chime sounds again when its second comes round.
        ClockSetCase{"Back", at(11, 59, 40), 2.5, at(11, 59, 39), 5,
                     join(queuedAt("11:59:41", hourPhrases), queuedAt("11:59:41", hourPhrases))}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace horolux::testing
