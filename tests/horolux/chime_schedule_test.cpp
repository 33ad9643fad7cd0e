#include "horolux/chime_schedule.h"
#include "horolux/clock_reading.h"

#include <gtest/gtest.h>

namespace horolux {
namespace {

const ChimeTunes tunes = loadChimeTunes();
const std::string quarter = "mb ml t90 o1 l4 cgaf1p1";
const std::string strike = "mb ms t60 o1 l1 a";
const std::vector<std::string> hourPhrases = {"mb ml t90 o1 l4 fagc.p6", "mb ml t90 o1 l4 fgaf.p6",
                                              "mb ml t90 o1 l4 afgc.p6", quarter};

std::vector<std::string> strikesOf(int n) {
    return std::vector<std::string>(n, strike);
}

std::vector<std::string> dueAt(const char* time, int chimesOn = 1) {
    const ClockReading r = readClock(time, "12-22-2026");
    return chimesDue(tunes, r.minuteText, r.secondText, r.displayHour, chimesOn);
}

struct ScheduleCase {
    const char* time;
    std::vector<std::string> tunes;
};

class ChimeSchedule : public testing::TestWithParam<ScheduleCase> {};

TEST_P(ChimeSchedule, TunesDueAtTheSecond) {
    EXPECT_EQ(dueAt(GetParam().time), GetParam().tunes);
    EXPECT_TRUE(dueAt(GetParam().time, -1).empty()) << "chimes off";
}

INSTANTIATE_TEST_SUITE_P(
    OverTheDay, ChimeSchedule,
    testing::Values(ScheduleCase{"11:59:41", hourPhrases}, ScheduleCase{"23:59:41", hourPhrases},
                    ScheduleCase{"00:00:00", strikesOf(12)},
                    ScheduleCase{"12:00:00", strikesOf(12)}, ScheduleCase{"01:00:00", strikesOf(1)},
                    ScheduleCase{"13:00:00", strikesOf(1)}, ScheduleCase{"19:00:00", strikesOf(7)},
                    ScheduleCase{"11:00:00", strikesOf(11)}, ScheduleCase{"08:15:00", {quarter}},
                    ScheduleCase{"08:30:00", {quarter}}, ScheduleCase{"08:45:00", {quarter}},
                    ScheduleCase{"11:59:40", {}}, ScheduleCase{"11:59:42", {}},
                    ScheduleCase{"12:00:01", {}}, ScheduleCase{"08:15:01", {}},
                    ScheduleCase{"08:20:00", {}}, ScheduleCase{"08:41:59", {}},
                    ScheduleCase{"08:00:41", {}}));

TEST(ChimeDemo, HourChimeThenThreeStrikes) {
    std::vector<std::string> expected = hourPhrases;
    for (const auto& s : strikesOf(3)) expected.push_back(s);
    EXPECT_EQ(chimeDemo(tunes), expected);
}

} // namespace
} // namespace horolux
