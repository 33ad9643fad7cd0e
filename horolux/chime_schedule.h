#pragma once
// The chimes of a striking clock: a phrase at the quarter hours, a four-phrase chime from
// 19 seconds before the hour, and on the hour one strike for each hour of the 12-hour clock.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace horolux {

// chimeTunes[0] is tune 1 (the quarter phrase, also the last phrase of the hour chime),
// [1] to [3] tunes 2 to 4, [4] tune 5 (one strike).
using ChimeTunes = std::array<std::string, 5>;
ChimeTunes loadChimeTunes();

// Plays in whatever note length is current: it sets none of its own.
inline constexpr std::string_view alarmTune =
    "mb ml t120 o1 c<bagfedc>c<bagfedc>c<afdb>c<gedc>c<bagfedc.";

std::vector<std::string> hourChime(const ChimeTunes& tunes); // tunes 4, 3, 2, 1
std::vector<std::string> strikes(const ChimeTunes& tunes, int count);
std::vector<std::string> quarterChime(const ChimeTunes& tunes);
std::vector<std::string> chimeDemo(const ChimeTunes& tunes); // hour chime and three strikes

enum class Chime { hourChime, strikes, quarterChime };

struct ChimeMoment {
    int secondOfHour; // seconds after the full hour
    Chime chime;
};

// Every moment of an hour at which the clock chimes or strikes, in the order of the hour.
inline constexpr std::array<ChimeMoment, 5> chimeMoments = {{{0, Chime::strikes},
                                                             {15 * 60, Chime::quarterChime},
                                                             {30 * 60, Chime::quarterChime},
                                                             {45 * 60, Chime::quarterChime},
                                                             {59 * 60 + 41, Chime::hourChime}}};

// The chime due at minute:second of any hour, if one is.
std::optional<Chime> chimeAt(int minute, int second);

// The tunes due at a new second, in the order they are queued: nothing while the chimes are off.
// minute and second are 0..59, displayHour 1..12 (the number of strikes on the hour).
std::vector<std::string> chimesDue(const ChimeTunes& tunes, int minute, int second, int displayHour,
                                   bool chimesOn);

} // namespace horolux
