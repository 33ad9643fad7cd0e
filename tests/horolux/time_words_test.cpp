/*
 * Checks the line that spells out a time of day, from the raw clock time to the finished text.
 * readClock turns each time into a display hour, a minute and a meridiem, and timeInWords joins
 * these with the word tables into the line. The cases run from ordinary times to the edges of the
 * tables, and a last test measures the longest line.
 */
#include "horolux/clock_reading.h"
#include "horolux/time_words.h"
#include "testing/horolux/time_at.h"

#include <gtest/gtest.h>

namespace horolux {
namespace {

using testing::at;

struct WordsCase {
    platform::ClockTime time;
    const char* words; // the line without its 16 trailing blanks
};

class TimeInWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(TimeInWords, LineOfRowOne) {
    const auto& c = GetParam();
    const ClockReading r = readClock(c.time);
    const std::string line = timeInWords(loadWordTables(), r.displayHour, r.minute, r.meridiem);
    EXPECT_EQ(line, std::string(c.words) + std::string(16, ' '));
}

// Hours 0 and 12 both read "Twelve"; at minute 0 they end in midnight and noon instead of AM and
// PM. A round ten such as 20 or 30 has two blanks before AM or PM, as if an empty units word stood
// between them, while 10 has one.
INSTANTIATE_TEST_SUITE_P(ExamplesOfTheClock, TimeInWords,
                         ::testing::Values(WordsCase{at(0, 0, 0), "Twelve o'clock midnight"},
                                           WordsCase{at(0, 30, 0), "Twelve thirty  AM"},
                                           WordsCase{at(1, 5, 0), "One five AM"},
                                           WordsCase{at(9, 0, 0), "Nine o'clock AM"},
                                           WordsCase{at(10, 10, 0), "Ten ten AM"},
                                           WordsCase{at(11, 12, 0), "Eleven twelve AM"},
                                           WordsCase{at(12, 0, 0), "Twelve o'clock noon"},
                                           WordsCase{at(12, 1, 0), "Twelve one PM"},
                                           WordsCase{at(13, 15, 0), "One fifteen PM"},
                                           WordsCase{at(17, 42, 0), "Five forty two PM"},
                                           WordsCase{at(20, 20, 0), "Eight twenty  PM"},
                                           WordsCase{at(23, 59, 0), "Eleven fifty nine PM"}),
                         testing::ByTime());

// 12:00:59 still reads noon, because the seconds are not passed on to timeInWords.
INSTANTIATE_TEST_SUITE_P(EdgesOfTheTables, TimeInWords,
                         ::testing::Values(WordsCase{at(9, 5, 30), "Nine five AM"},
                                           WordsCase{at(14, 11, 0), "Two eleven PM"},
                                           WordsCase{at(15, 19, 0), "Three nineteen PM"},
                                           WordsCase{at(16, 40, 0), "Four forty  PM"},
                                           WordsCase{at(18, 50, 0), "Six fifty  PM"},
                                           WordsCase{at(13, 0, 0), "One o'clock PM"},
                                           WordsCase{at(0, 1, 0), "Twelve one AM"},
                                           WordsCase{at(12, 0, 59), "Twelve o'clock noon"},
                                           WordsCase{at(0, 10, 0), "Twelve ten AM"}),
                         testing::ByTime());

TEST(TimeInWords, LongestLineFitsTheFortyColumns) {
    const ClockReading r = readClock(at(0, 0, 0));
    // "Twelve o'clock midnight" has 23 characters, and the 16 trailing blanks bring it to 39.
    EXPECT_EQ(timeInWords(loadWordTables(), r.displayHour, r.minute, r.meridiem).size(), 39u);
}

} // namespace
} // namespace horolux
