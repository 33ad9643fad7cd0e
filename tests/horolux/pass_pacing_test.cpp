#include "horolux/pass_pacing.h"

#include <gtest/gtest.h>

namespace horolux {
namespace {

using namespace std::chrono;

TEST(PassPacing, SleepsUntilJustAfterTheNextWholeSecond) {
    const system_clock::time_point second{seconds(1'766'400'000)};
    const struct {
        milliseconds into;
        int pause;
    } cases[] = {{0ms, 1001}, {1ms, 1000}, {500ms, 501}, {998ms, 3}, {999ms, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(msUntilNextSecond(second + c.into), c.pause) << c.into.count();
        EXPECT_EQ(msUntilNextSecond(second + c.into + 700us), c.pause) << "rounds down";
    }
}

} // namespace
} // namespace horolux
