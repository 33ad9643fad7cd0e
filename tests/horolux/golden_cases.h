#pragma once
// The screens kept as golden pictures in golden/: the bare face, and the clock just after it
// showed a chosen time (started one second before, so the hands moved on that second).
#include "testing/horolux/clock_rig.h"

#include <array>
#include <ostream>
#include <string>

namespace horolux::testing {

struct GoldenCase {
    const char* name; // golden/<name>.png
    platform::ClockTime start;
    bool faceOnly;
};

inline const std::array<GoldenCase, 4> goldenCases = {{
    {"face", at(2, 59, 59), true},
    {"hands-030000", at(2, 59, 59), false},
    {"hands-033000", at(3, 29, 59), false},
    {"hands-100830", at(10, 8, 29), false},
}};

inline void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.name;
}

// Draws the case's screen on the rig.
inline void drawGoldenCase(ClockRig& rig, const GoldenCase& c) {
    if (c.faceOnly) {
        buildClockScreen(rig.clock);
    } else {
        rig.runUntil(1.5);
    }
}

} // namespace horolux::testing
