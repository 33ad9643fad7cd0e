/*
 * Checks how a clock time is split into the values behind the words and the hands. The table
 * covers the twelve-hour fields: hours wraps to 0 at noon and midnight, while displayHour shows
 * 12. Two further tests cover the fractional minutes and hour that let the hands creep between
 * marks.
 */
#include "horolux/clock_reading.h"
#include "testing/horolux/time_at.h"

#include <gtest/gtest.h>

namespace horolux {
namespace {

using testing::at;

struct ReadingCase {
    platform::ClockTime time;
    int hours; // 12-hour
    int displayHour;
    const char* meridiem;
};

class ClockReadingHours : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ClockReadingHours, TwelveHourClockAndSuffix) {
    const auto& c = GetParam();
    const ClockReading r = readClock(c.time);
    EXPECT_EQ(r.hours, c.hours);
    EXPECT_EQ(r.displayHour, c.displayHour);
    EXPECT_EQ(r.meridiem, c.meridiem);
}

// "midnight" and "noon" last for their whole minute: 12:00:59 is still noon, 12:01:00 is PM.
INSTANTIATE_TEST_SUITE_P(
    NoonMidnightAndOrdinaryHours, ClockReadingHours,
    ::testing::Values(
        ReadingCase{at(0, 0, 0), 0, 12, "midnight"}, ReadingCase{at(0, 0, 59), 0, 12, "midnight"},
        ReadingCase{at(0, 1, 0), 0, 12, "AM"}, ReadingCase{at(0, 59, 59), 0, 12, "AM"},
        ReadingCase{at(1, 0, 0), 1, 1, "AM"}, ReadingCase{at(9, 5, 0), 9, 9, "AM"},
        ReadingCase{at(11, 59, 59), 11, 11, "AM"}, ReadingCase{at(12, 0, 0), 0, 12, "noon"},
        ReadingCase{at(12, 0, 59), 0, 12, "noon"}, ReadingCase{at(12, 1, 0), 0, 12, "PM"},
        ReadingCase{at(13, 0, 0), 1, 1, "PM"}, ReadingCase{at(23, 59, 59), 11, 11, "PM"}),
    testing::ByTime());

TEST(ClockReading, HandsFollowTheSeconds) {
    const ClockReading r = readClock(at(17, 42, 36));
    EXPECT_EQ(r.seconds, 36);
    EXPECT_EQ(r.minute, 42);
    // 36 seconds are 0.6 of a minute, and 42.6 minutes are 0.71 of an hour.
    EXPECT_FLOAT_EQ(r.minutes, 42.6f);
    EXPECT_FLOAT_EQ(r.hour12, 5.0f + 42.6f / 60.0f);
}

TEST(ClockReading, FractionsStayBelowTheirWholeUnit) {
    // 59 seconds already give about 59.983 minutes, so rounding up would show a full 60 or 12.
    const ClockReading r = readClock(at(23, 59, 59, 31));
    EXPECT_LT(r.minutes, 60.0f);
    EXPECT_GT(r.minutes, 59.98f);
    EXPECT_LT(r.hour12, 12.0f);
    EXPECT_GT(r.hour12, 11.99f);
}

} // namespace
} // namespace horolux
