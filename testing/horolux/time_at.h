#pragma once
// Clock times for tests: a time of day on a day of December 2026, and a readable name for it.
#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace horolux::testing {

inline platform::ClockTime at(int hour, int minute, int second, int day = 22) {
    return {2026, 12, day, hour, minute, second};
}

// "h17m42s36": a name a parameterised test may carry.
inline std::string caseName(const platform::ClockTime& t) {
    char name[16];
    std::snprintf(name, sizeof name, "h%02dm%02ds%02d", t.hour % 100, t.minute % 100,
                  t.second % 100);
    return name;
}

// The name generator of a parameterised test whose cases carry a clock time named `time`.
struct ByTime {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& c) const {
        return caseName(c.param.time);
    }
};

} // namespace horolux::testing
