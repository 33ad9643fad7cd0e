/*
 * Builds the clock's line of words by table lookup. loadWordTables deals one flat list out to
 * three tables, and timeInWords picks from them by the hour and the two digits of the minute.
 */
#include "horolux/time_words.h"

namespace horolux {
namespace {

// The order matters: 13 hour words, 10 teens, then 6 tens, whose first two entries just hold the
// places of digits 0 and 1.
constexpr std::array<std::string_view, 29> wordList = {
    " ",        "one ",     "two ",       "three ",    "four ",     "five ",
    "six ",     "seven ",   "eight ",     "nine ",     "ten ",      "eleven ",
    "twelve ",  "ten ",     "eleven ",    "twelve ",   "thirteen ", "fourteen ",
    "fifteen ", "sixteen ", "seventeen ", "eighteen ", "nineteen ", " ",
    "ten ",     "twenty ",  "thirty ",    "forty ",    "fifty "};

constexpr std::string_view trailingBlanks = "                "; // 16

} // namespace

WordTables loadWordTables() {
    WordTables words;
    auto next = wordList.begin();
    for (auto& word : words.hourWords) word = *next++;
    for (auto& word : words.teenWords) word = *next++;
    for (auto& word : words.tensWords) word = *next++;
    return words;
}

std::string timeInWords(const WordTables& words, int displayHour, int minute,
                        std::string_view meridiem) {
    const auto h = static_cast<std::size_t>(displayHour);
    const int t = minute / 10;
    const auto u = static_cast<std::size_t>(minute % 10);
    std::string line = words.hourWords.at(h);
    if (t > 1) line += words.tensWords.at(static_cast<std::size_t>(t));
    if (t == 0 && u == 0) {
        line += "o'clock ";
    } else {
        // At 5:42 this adds "two " after "five forty "; at 5:12 it adds "twelve " after "five ".
        line += t == 1 ? words.teenWords.at(u) : words.hourWords.at(u);
    }
    line += meridiem;
    line += trailingBlanks;
    // 32 is the ASCII distance from small to capital letters, so the hour word must begin with a
    // small letter; entry 0, a blank, does not.
    line[0] = static_cast<char>(line[0] - 32);
    return line;
}

} // namespace horolux
