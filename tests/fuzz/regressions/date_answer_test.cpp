// A day number past 255 wrapped around inside the calendar type and was taken as a real day:
// "1-266-06" was accepted as January 266th.
#include "platform/time_date_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(DateAnswer, RefusesDayNumbersPastTheMonth) {
    for (const char* answer : {"1-266-06", "1-256-2006", "2-285-24", "12-32-26"}) {
        EXPECT_FALSE(platform::parseDateAnswer(answer).has_value()) << answer;
    }
}

TEST(DateAnswer, StillTakesTheLastDayOfTheMonth) {
    const auto date = platform::parseDateAnswer("1-31-06");
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->day, 31);
}

} // namespace
