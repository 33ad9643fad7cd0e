// The moments that fell due between two seconds the clock handled.
#include "horolux/due_moments.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace horolux {
namespace {

// Year and month are fixed, so a case varies only the day, which is enough for gaps over midnight
// or across two days.
platform::ClockTime at(int day, int hour, int minute, int second) {
    return {2026, 12, day, hour, minute, second};
}

// "hh:mm:ss what" for each moment: "reminder", "hour chime", "strikes N", "quarter".
std::vector<std::string> described(const std::vector<DueMoment>& moments) {
    std::vector<std::string> out;
    for (const DueMoment& m : moments) {
        // The remainder drops the date, so a moment's day shows only through its place in the
        // list. A remainder of 36905 gives 10 hours, 15 minutes and 5 seconds.
        const long long inDay = m.at % 86400;
        char time[16];
        std::snprintf(time, sizeof time, "%02lld:%02lld:%02lld ", inDay / 3600, inDay / 60 % 60,
                      inDay % 60);
        std::string text = time;
        // A moment without a chime is the reminder, so this test has to come before the branches
        // that dereference the chime.
        if (!m.chime) {
            text += "reminder";
        } else if (*m.chime == Chime::hourChime) {
            text += "hour chime";
        } else if (*m.chime == Chime::strikes) {
            text += "strikes " + std::to_string(m.displayHour());
        } else {
            text += "quarter";
        }
        out.push_back(text);
    }
    return out;
}

struct GapCase {
    const char* name;
    // Excluded from the gap, while now is included; otherwise a chime would sound again on the
    // next pass.
    platform::ClockTime last; // the last second handled
    platform::ClockTime now;
    const char* reminder;
    std::vector<std::string> expected;
};

class MomentsDue : public ::testing::TestWithParam<GapCase> {};

TEST_P(MomentsDue, EachKindOnceAtItsLatestMomentOldestFirst) {
    const auto& c = GetParam();
    // The reminder text becomes an optional second of the day; text that is no time gives none,
    // and then no reminder falls due.
    EXPECT_EQ(described(momentsDue(calendarSecond(c.last), calendarSecond(c.now),
                                   secondOfDay(c.reminder))),
              c.expected);
}

// The hour chime falls 19 seconds before the hour, so a gap can hold it without its strikes. Order
// follows the full date, not the time text: in the two-day case the reminder last fell due at noon
// on the 21st, so it precedes 07:45 on the 22nd. Its noon on the 20th is dropped as the older one,
// and noon on the 22nd is still ahead.
INSTANTIATE_TEST_SUITE_P(
    Gaps, MomentsDue,
    ::testing::Values(
        GapCase{"NextSecondWithNothingDue", at(22, 8, 14, 58), at(22, 8, 14, 59), "", {}},
        GapCase{"NextSecondIsTheQuarter",
                at(22, 8, 14, 59),
                at(22, 8, 15, 0),
                "",
                {"08:15:00 quarter"}},
        GapCase{"TheLastSecondItselfIsNotDueAgain", at(22, 8, 15, 0), at(22, 8, 15, 3), "", {}},
        GapCase{"TwentySecondsOverNoon",
                at(22, 11, 59, 40),
                at(22, 12, 0, 0),
                "",
                {"11:59:41 hour chime", "12:00:00 strikes 12"}},
        GapCase{"ReminderMissedBehindAFullQueue",
                at(22, 10, 14, 59),
                at(22, 10, 15, 40),
                "10:15:05",
                {"10:15:00 quarter", "10:15:05 reminder"}},
        GapCase{"ReminderBeforeTheChimeOfTheSameSecond",
                at(22, 10, 29, 59),
                at(22, 10, 30, 0),
                "10:30:00",
                {"10:30:00 reminder", "10:30:00 quarter"}},
        GapCase{"OverMidnightIntoTheNextDay",
                at(22, 23, 59, 50),
                at(23, 0, 0, 5),
                "",
                {"00:00:00 strikes 12"}},
        GapCase{"ThreeHoursAsleepGiveTheLastOfEachKind",
                at(22, 8, 10, 0),
                at(22, 11, 20, 0),
                "09:00:00",
                {"09:00:00 reminder", "10:59:41 hour chime", "11:00:00 strikes 11",
                 "11:15:00 quarter"}},
        GapCase{
            "TwoDaysAsleepSoundTheReminderOnce",
            at(20, 9, 0, 0),
            at(22, 8, 0, 0),
            "12:00:00",
            {"12:00:00 reminder", "07:45:00 quarter", "07:59:41 hour chime", "08:00:00 strikes 8"}},
        GapCase{"NoTimeOfDayNeverSounds", at(22, 9, 0, 0), at(22, 9, 0, 30), "9.:00:10", {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SecondOfDay, OnlyATimeTextOfTheClockIsATimeOfDay) {
    EXPECT_EQ(secondOfDay("00:00:00"), 0);
    EXPECT_EQ(secondOfDay("23:59:59"), 86399);
    EXPECT_EQ(secondOfDay("10:15:05"), 10 * 3600 + 15 * 60 + 5);
    // Wrong length, wrong separators and fields out of range all give no value. "9.:00:00" and
    // "-1:00:00" have eight characters with colons in the right places, so only a check of each
    // digit turns them away.
    for (const char* never : {"", "*", "off", "24:00:00", "12:60:00", "12:00:60", "9.:00:00",
                              "12.00.00", "12:00:0", "12:00:000", "-1:00:00"}) {
        EXPECT_EQ(secondOfDay(never), std::nullopt) << never;
    }
}

} // namespace
} // namespace horolux
