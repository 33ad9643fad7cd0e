/*
 * Maps a moment of the hour to the tunes that sound then. chimesDue finds the chime with chimeAt,
 * and tunesOf turns it into a list of tune strings in playing order. The lists hold copies picked
 * by index from the table that loadChimeTunes fills, so a caller can change them without touching
 * the table. Nothing here plays a tune or keeps state.
 */
#include "horolux/chime_schedule.h"

namespace horolux {

ChimeTunes loadChimeTunes() {
    ChimeTunes tunes;
    tunes[3] = "mb ml t90 o1 l4 fagc.p6";
    tunes[2] = "mb ml t90 o1 l4 fgaf.p6";
    tunes[1] = "mb ml t90 o1 l4 afgc.p6";
    tunes[0] = "mb ml t90 o1 l4 cgaf1p1";
    tunes[4] = "mb ms t60 o1 l1 a";
    return tunes;
}

std::vector<std::string> hourChime(const ChimeTunes& tunes) {
    return {tunes[3], tunes[2], tunes[1], tunes[0]};
}

std::vector<std::string> strikes(const ChimeTunes& tunes, int count) {
    // A negative count becomes 0, because as a size_t it would be a huge length.
    return std::vector<std::string>(static_cast<std::size_t>(count > 0 ? count : 0), tunes[4]);
}

std::vector<std::string> quarterChime(const ChimeTunes& tunes) {
    return {tunes[0]};
}

std::vector<std::string> chimeDemo(const ChimeTunes& tunes) {
    auto queued = hourChime(tunes);
    for (auto& strike : strikes(tunes, 3)) queued.push_back(std::move(strike));
    return queued;
}

std::optional<Chime> chimeAt(int minute, int second) {
    for (const ChimeMoment& m : chimeMoments) {
        // Only the exact second counts: 59:41 gives 3581, the entry of the hour chime, while 59:42
        // matches nothing.
        if (m.secondOfHour == minute * 60 + second) return m.chime;
    }
    return std::nullopt;
}

namespace {

std::vector<std::string> tunesOf(const ChimeTunes& tunes, Chime chime, int displayHour) {
    switch (chime) {
    case Chime::hourChime:
        return hourChime(tunes);
    case Chime::strikes:
        return strikes(tunes, displayHour);
    case Chime::quarterChime:
        return quarterChime(tunes);
    }
    return {};
}

} // namespace

std::vector<std::string> chimesDue(const ChimeTunes& tunes, int minute, int second, int displayHour,
                                   bool chimesOn) {
    const auto chime = chimeAt(minute, second);
    if (!chimesOn || !chime) return {};
    return tunesOf(tunes, *chime, displayHour);
}

} // namespace horolux
