/*
 * Checks that a Voltex state survives being written as settings lines and read back, and that
 * lines which make no sense are refused with a message. Reading goes through one helper, which
 * hands the lines to takeRemembered and then looks for lines left over. The refusal cases start
 * from a state unlike the built-in one, so that a partly applied file shows up.
 */
#include "voltex/remembered.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace voltex {
namespace {

// Gives nullopt only when the lines were accepted and none was left over. A problem from
// takeRemembered takes precedence, because lines may well remain unread after a refusal.
std::optional<std::string> take(const platform::SettingsLines& lines, Voltex& voltex) {
    shell::SettingsValues values(lines);
    auto problem = takeRemembered(values, voltex);
    if (!problem && values.untaken()) return "untaken " + *values.untaken();
    return problem;
}

TEST(RememberedVoltex, AStateIsReadBackAsItWasWritten) {
    Voltex written;
    written.setStandard(Standard::Its90);
    written.setType(*typeIndexOf(written, "B"));
    // The type must be set first, as 1500 degrees is within type B's range but beyond type K's.
    // The fraction is 1/16, which a float holds exactly, so the text and the value can be compared
    // without rounding.
    ASSERT_TRUE(written.setReferenceJunction(1500.0625));
    const platform::SettingsLines lines = rememberedLines(written);
    const platform::SettingsLines expected = {
        {"type", "B"}, {"standard", "its90"}, {"cold-junction-celsius", "1500.0625"}};
    EXPECT_EQ(lines, expected);
    Voltex read;
    EXPECT_EQ(take(lines, read), std::nullopt);
    EXPECT_EQ(read.standard, Standard::Its90);
    EXPECT_EQ(read.current().letter, "B");
    EXPECT_EQ(read.referenceJunction, 1500.0625f);
}

// The junction is checked against the type the file names, wherever its line is.
TEST(RememberedVoltex, TheJunctionIsCheckedAgainstTheTypeGivenInTheFile) {
    Voltex read;
    // 1700 is above the limit of type K, so it is accepted only if the type line is applied before
    // the junction, although it comes second. The lower-case letter is accepted too.
    EXPECT_EQ(take({{"cold-junction-celsius", "1700"}, {"type", "b"}}, read), std::nullopt);
    EXPECT_EQ(read.current().letter, "B");
    EXPECT_EQ(read.referenceJunction, 1700.0f);
    EXPECT_EQ(read.standard, Standard::Ipts68) << "the built-in standard when none is given";
}

TEST(RememberedVoltex, ValuesThatMakeNoSenseLeaveTheStateAsItWas) {
    struct Case {
        platform::SettingsLines lines;
        std::string problem;
    };
    for (const Case& c : std::vector<Case>{
             {{{"type", "J"}, {"standard", "its68"}}, "standard 'its68' is not ipts68 or its90"},
             {{{"type", "Q"}}, "type 'Q' is not S, R, J, K, T, E, B or N"},
             {{{"type", "KK"}}, "type 'KK' is not S, R, J, K, T, E, B or N"},
             {{{"type", "T"}, {"cold-junction-celsius", "401"}},
              "cold-junction-celsius '401' is outside type T's range"},
             {{{"cold-junction-celsius", "nan"}},
              "cold-junction-celsius 'nan' is outside type K's range"},
             {{{"cold-junction-celsius", "25 C"}},
              "cold-junction-celsius '25 C' is outside type K's range"},
         }) {
        Voltex voltex;
        // The messages for files without a type line still name type K: the junction is checked
        // against the built-in type, not against the N set here.
        voltex.setType(*typeIndexOf(voltex, "N"));
        ASSERT_TRUE(voltex.setReferenceJunction(20));
        EXPECT_EQ(take(c.lines, voltex).value_or(""), c.problem);
        // The first case matters most here: its type J is valid by itself, yet must not be kept
        // once the standard is refused.
        EXPECT_EQ(voltex.current().letter, "N") << c.problem;
        EXPECT_EQ(voltex.referenceJunction, 20.0f) << c.problem;
    }
}

} // namespace
} // namespace voltex
