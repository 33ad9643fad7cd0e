/*
 * Checks the pause between passes, which aims 10 ms past the next whole second.
 */
#include "horolux/pass_pacing.h"

#include <gtest/gtest.h>

namespace horolux {
namespace {

using namespace std::chrono;

// From 500 ms, a pause of 510 wakes at 1010. Before 10 ms the target is 20 ms into the current
// second instead.
TEST(PassPacing, SleepsUntilJustAfterTheNextWholeSecond) {
    const system_clock::time_point second{seconds(1'766'400'000)};
    const struct {
        milliseconds into;
        int pause;
    } cases[] = {{10ms, 1000},
                 {11ms, 999},
                 {500ms, 510},
                 {990ms, 20},
                 {999ms, 11},
                 // The time text may still show the last second: look again soon.
                 {0ms, 20},
                 {4ms, 16},
                 {9ms, 11}};
    for (const auto& c : cases) {
        EXPECT_EQ(msUntilNextSecond(second + c.into), c.pause) << c.into.count();
        // Elapsed time is cut to whole milliseconds: 9.7 counts as 9 and still gives 11.
        EXPECT_EQ(msUntilNextSecond(second + c.into + 700us), c.pause) << "rounds down";
    }
}

} // namespace
} // namespace horolux
