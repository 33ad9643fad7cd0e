#pragma once
// The time in words, as the clock writes it on row 1: "Five forty two PM".
#include <array>
#include <string>
#include <string_view>

namespace horolux {

// Every word ends with one blank; an entry of a single blank stands for "no word".
struct WordTables {
    std::array<std::string, 13> hourWords; // the hour 1-12, and the units digit of the minutes
    std::array<std::string, 10> teenWords; // the minutes 10-19 by their units digit
    std::array<std::string, 6> tensWords;  // the tens digit of the minutes, 2-5
};

// The three tables, filled in order from one list of 29 words.
WordTables loadWordTables();

// The whole line of row 1: the words, the suffix and 16 blanks behind them (which wipe a
// longer line of an earlier second), the first letter a capital.
// displayHour is 1..12, minute 0..59.
std::string timeInWords(const WordTables& words, int displayHour, int minute,
                        std::string_view meridiem);

} // namespace horolux
