/*
 * Checks which tunes are due at chosen seconds of the day, and what the chime demo plays. A case's
 * time is read into minute, seconds and display hour, which go to the schedule; the list that
 * comes back must match in content and order. The same second is then asked with the chimes off
 * and must give nothing.
 */
#include "horolux/chime_schedule.h"
#include "horolux/clock_reading.h"
#include "testing/horolux/time_at.h"

#include <gtest/gtest.h>

namespace horolux {
namespace {

const ChimeTunes tunes = loadChimeTunes();
const std::string quarter = "mb ml t90 o1 l4 cgaf1p1";
const std::string strike = "mb ms t60 o1 l1 a";
// Copies quarter as its last phrase, so quarter must be defined above it.
const std::vector<std::string> hourPhrases = {"mb ml t90 o1 l4 fagc.p6", "mb ml t90 o1 l4 fgaf.p6",
                                              "mb ml t90 o1 l4 afgc.p6", quarter};

std::vector<std::string> strikesOf(int n) {
    return std::vector<std::string>(n, strike);
}

std::vector<std::string> dueAt(const platform::ClockTime& time, bool chimesOn = true) {
    const ClockReading r = readClock(time);
    return chimesDue(tunes, r.minute, r.seconds, r.displayHour, chimesOn);
}

using testing::at;

struct ScheduleCase {
    platform::ClockTime time;
    std::vector<std::string> tunes;
};

class ChimeSchedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ChimeSchedule, TunesDueAtTheSecond) {
    EXPECT_EQ(dueAt(GetParam().time), GetParam().tunes);
    EXPECT_TRUE(dueAt(GetParam().time, false).empty()) << "chimes off";
}

// The hour phrases start at 59:41, 19 seconds before the strikes, and the seconds on either side
// stay silent. Strikes follow the twelve-hour display: 19:00 gives 7, midnight and noon 12.
// 8:41:59 guards against swapping minute and second.
INSTANTIATE_TEST_SUITE_P(
    OverTheDay, ChimeSchedule,
    ::testing::Values(
        ScheduleCase{at(11, 59, 41), hourPhrases}, ScheduleCase{at(23, 59, 41), hourPhrases},
        ScheduleCase{at(0, 0, 0), strikesOf(12)}, ScheduleCase{at(12, 0, 0), strikesOf(12)},
        ScheduleCase{at(1, 0, 0), strikesOf(1)}, ScheduleCase{at(13, 0, 0), strikesOf(1)},
        ScheduleCase{at(19, 0, 0), strikesOf(7)}, ScheduleCase{at(11, 0, 0), strikesOf(11)},
        ScheduleCase{at(8, 15, 0), {quarter}}, ScheduleCase{at(8, 30, 0), {quarter}},
        ScheduleCase{at(8, 45, 0), {quarter}}, ScheduleCase{at(11, 59, 40), {}},
        ScheduleCase{at(11, 59, 42), {}}, ScheduleCase{at(12, 0, 1), {}},
        ScheduleCase{at(8, 15, 1), {}}, ScheduleCase{at(8, 20, 0), {}},
        ScheduleCase{at(8, 41, 59), {}}, ScheduleCase{at(8, 0, 41), {}}),
    testing::ByTime());

TEST(ChimeDemo, HourChimeThenThreeStrikes) {
    std::vector<std::string> expected = hourPhrases;
    for (const auto& s : strikesOf(3)) expected.push_back(s);
    EXPECT_EQ(chimeDemo(tunes), expected);
}

} // namespace
} // namespace horolux
