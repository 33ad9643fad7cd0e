/*
 * Formats a handful of fixed moments in two time layouts and three date layouts and compares the
 * exact text. The moments are picked for padding, the short year and a date that does not exist.
 */
#include "platform/time_date_texts.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// One moment, given as year, month, day, hour, minute and second, with its expected text in each
// layout.
struct LayoutCase {
    ClockTime time;
    const char* hundredths;
    const char* twoDigitFields;
    const char* monthFirst;
    const char* weekdayMonthFirst;
    const char* dayFirstShortYear;
};

TEST(TimeDateTexts, EveryLayoutOfTheSameMoments) {
    const LayoutCase cases[] = {
        {{2026, 12, 22, 17, 42, 36},
         "17:42:36.00",
         "17:42:36",
         "12-22-2026",
         "Tue 12-22-2026",
         "22-12-26"},
        {{2026, 3, 7, 0, 5, 9},
         "0:05:09.00",
         "00:05:09",
         "03-07-2026",
         "Sat 03-07-2026",
         "07-03-26"},
        {{2000, 12, 31, 8, 0, 0},
         "8:00:00.00",
         "08:00:00",
         "12-31-2000",
         "Sun 12-31-2000",
         "31-12-00"},
        {{2109, 1, 2, 23, 59, 59},
         "23:59:59.00",
         "23:59:59",
         "01-02-2109",
         "Wed 01-02-2109",
         "02-01-09"},
        {{2027, 2, 29, 12, 0, 0},
         "12:00:00.00",
         "12:00:00",
         "02-29-2027",
         "??? 02-29-2027",
         "29-02-27"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.weekdayMonthFirst);
        EXPECT_EQ(formatTime(c.time, TimeLayout::Hundredths), c.hundredths);
        EXPECT_EQ(formatTime(c.time, TimeLayout::TwoDigitFields), c.twoDigitFields);
        EXPECT_EQ(formatDate(c.time, DateLayout::MonthFirst), c.monthFirst);
        EXPECT_EQ(formatDate(c.time, DateLayout::WeekdayMonthFirst), c.weekdayMonthFirst);
        EXPECT_EQ(formatDate(c.time, DateLayout::DayFirstShortYear), c.dayFirstShortYear);
    }
}

} // namespace
} // namespace platform
