/*
 * Checks that a START:END:STEP text becomes a BatchTable or, in the same variant, a string saying
 * why it was refused; accepted texts are judged by their numbers, refused ones by a fragment of
 * that string.
 */
#include "shell/calculator_command.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

TEST(TableOption, ReadsStartEndAndStepWithPrefixes) {
    const auto table = parseTableOption("-1m:5.5m:500u", false);
    ASSERT_TRUE(std::holds_alternative<BatchTable>(table));
    const BatchTable& t = std::get<BatchTable>(table);
    EXPECT_DOUBLE_EQ(t.start, -1e-3);
    EXPECT_DOUBLE_EQ(t.end, 5.5e-3);
    EXPECT_DOUBLE_EQ(t.step, 500e-6);
    // A falling table needs a negative step; equal ends still make a table.
    EXPECT_TRUE(std::holds_alternative<BatchTable>(parseTableOption("100:0:-10", false)));
    EXPECT_TRUE(std::holds_alternative<BatchTable>(parseTableOption("5:5:1", false)));
}

TEST(TableOption, RefusesWhatGivesNoTableWithTheReason) {
    struct Case {
        const char* text;
        const char* reason; // a part of it
    };
    // Near 1e20 doubles lie 16384 apart, so adding 1 leaves the start where it is; 1e306k is
    // 1e309, beyond the largest double, about 1.8e308.
    const Case cases[] = {
        {"", "takes START:END:STEP"},
        {"0:100", "takes START:END:STEP"},
        {"0:100:10:5", "takes START:END:STEP"},
        {"::", "START"},
        {"0:1,5:1", "comma"},
        {"0:abc:1", "END 'abc': not a number"},
        {"0:100:0", "does not advance"},
        {"1e20:1e21:1", "does not advance"},
        {"0:1e306k:1", "too large"},
        {"0:100:-10", "wrong sign"},
        {"100:0:10", "wrong sign"},
    };
    for (const Case& c : cases) {
        const auto table = parseTableOption(c.text, false);
        ASSERT_TRUE(std::holds_alternative<std::string>(table)) << c.text;
        EXPECT_NE(std::get<std::string>(table).find(c.reason), std::string::npos)
            << c.text << ": " << std::get<std::string>(table);
    }
}

} // namespace
} // namespace shell
