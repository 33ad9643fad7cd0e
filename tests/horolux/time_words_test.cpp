#include "horolux/clock_reading.h"
#include "horolux/time_words.h"

#include <gtest/gtest.h>

namespace horolux {
namespace {

struct WordsCase {
    const char* time;
    const char* words; // the line without its 16 trailing blanks
};

class TimeInWords : public testing::TestWithParam<WordsCase> {};

TEST_P(TimeInWords, LineOfRowOne) {
    const auto& c = GetParam();
    const ClockReading r = readClock(c.time, "12-22-2026");
    const std::string line = timeInWords(loadWordTables(), r.displayHour, r.minuteText, r.meridiem);
    EXPECT_EQ(line, std::string(c.words) + std::string(16, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    ExamplesOfTheClock, TimeInWords,
    testing::Values(WordsCase{"00:00:00", "Twelve o'clock midnight"},
                    WordsCase{"00:30:00", "Twelve thirty  AM"},
                    WordsCase{"01:05:00", "One five AM"}, WordsCase{"09:00:00", "Nine o'clock AM"},
                    WordsCase{"10:10:00", "Ten ten AM"}, WordsCase{"11:12:00", "Eleven twelve AM"},
                    WordsCase{"12:00:00", "Twelve o'clock noon"},
                    WordsCase{"12:01:00", "Twelve one PM"}, WordsCase{"13:15:00", "One fifteen PM"},
                    WordsCase{"17:42:00", "Five forty two PM"},
                    WordsCase{"20:20:00", "Eight twenty  PM"},
                    WordsCase{"23:59:00", "Eleven fifty nine PM"}));

INSTANTIATE_TEST_SUITE_P(
    EdgesOfTheTables, TimeInWords,
    testing::Values(WordsCase{"09:05:30", "Nine five AM"}, WordsCase{"14:11:00", "Two eleven PM"},
                    WordsCase{"15:19:00", "Three nineteen PM"},
                    WordsCase{"16:40:00", "Four forty  PM"}, WordsCase{"18:50:00", "Six fifty  PM"},
                    WordsCase{"13:00:00", "One o'clock PM"}, WordsCase{"00:01:00", "Twelve one AM"},
                    WordsCase{"12:00:59", "Twelve o'clock noon"},
                    WordsCase{"00:10:00", "Twelve ten AM"}));

TEST(TimeInWords, LongestLineFitsTheFortyColumns) {
    const ClockReading r = readClock("00:00:00", "12-22-2026");
    EXPECT_EQ(timeInWords(loadWordTables(), r.displayHour, r.minuteText, r.meridiem).size(), 39u);
}

} // namespace
} // namespace horolux
