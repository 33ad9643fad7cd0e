#include "horolux/clock_reading.h"

#include <gtest/gtest.h>

namespace horolux {
namespace {

struct ReadingCase {
    const char* time;
    int hours; // 12-hour
    const char* displayHour;
    const char* meridiem;
};

class ClockReadingHours : public testing::TestWithParam<ReadingCase> {};

TEST_P(ClockReadingHours, TwelveHourClockAndSuffix) {
    const auto& c = GetParam();
    const ClockReading r = readClock(c.time, "12-22-2026");
    EXPECT_EQ(r.hours, c.hours);
    EXPECT_EQ(r.displayHour, c.displayHour);
    EXPECT_EQ(r.meridiem, c.meridiem);
}

INSTANTIATE_TEST_SUITE_P(
    NoonMidnightAndOrdinaryHours, ClockReadingHours,
    testing::Values(
        ReadingCase{"00:00:00", 0, "12", "midnight"}, ReadingCase{"00:00:59", 0, "12", "midnight"},
        ReadingCase{"00:01:00", 0, "12", "AM"}, ReadingCase{"00:59:59", 0, "12", "AM"},
        ReadingCase{"01:00:00", 1, " 1", "AM"}, ReadingCase{"09:05:00", 9, " 9", "AM"},
        ReadingCase{"11:59:59", 11, " 11", "AM"}, ReadingCase{"12:00:00", 0, "12", "noon"},
        ReadingCase{"12:00:59", 0, "12", "noon"}, ReadingCase{"12:01:00", 0, "12", "PM"},
        ReadingCase{"13:00:00", 1, " 1", "PM"}, ReadingCase{"23:59:59", 11, " 11", "PM"}));

TEST(ClockReading, SplitsTheTimeText) {
    const ClockReading r = readClock("17:42:36", "03-07-2026");
    EXPECT_EQ(r.timeText, "17:42:36");
    EXPECT_EQ(r.hourText, "17");
    EXPECT_EQ(r.minuteText, "42");
    EXPECT_EQ(r.secondText, "36");
    EXPECT_EQ(r.seconds, 36);
    EXPECT_FLOAT_EQ(r.minutes, 42.6f);
    EXPECT_FLOAT_EQ(r.hour12, 5.0f + 42.6f / 60.0f);
}

TEST(ClockReading, DateFieldsAreTakenFromTheMonthFirstText) {
    const ClockReading r = readClock("08:00:00", "03-07-2026");
    EXPECT_EQ(r.dateText, "03-07-2026");
    EXPECT_EQ(r.monthText, "03");
    EXPECT_EQ(r.dayText, "07");
    EXPECT_EQ(r.yearText, "26");
}

TEST(ClockReading, FractionsStayBelowTheirWholeUnit) {
    const ClockReading r = readClock("23:59:59", "12-31-2026");
    EXPECT_LT(r.minutes, 60.0f);
    EXPECT_GT(r.minutes, 59.98f);
    EXPECT_LT(r.hour12, 12.0f);
    EXPECT_GT(r.hour12, 11.99f);
}

} // namespace
} // namespace horolux
