/*
 * Checks the text rules behind the reminder dialog on plain strings and keys, with no clock
 * running. Each entry goes to disablesReminder first, and just those that do not disable go on to
 * reminderTimeFromEntry, whose result is compared with the expected time. The remaining tests take
 * the confirmation question, the keys that answer it and the cut of a message to its row.
 */
#include "horolux/reminder_entry.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

namespace horolux {
namespace {

struct EntryCase {
    const char* entry;
    bool disables;
    const char* time; // when it does not disable
};

class ReminderEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(ReminderEntry, TimeFormedByPosition) {
    const auto& c = GetParam();
    EXPECT_EQ(disablesReminder(c.entry), c.disables);
    if (!c.disables) {
        EXPECT_EQ(reminderTimeFromEntry(c.entry), c.time);
    }
}

// The time is cut out by place, not parsed: characters 1-2, 4-5 and 7-8 give hours, minutes and
// seconds, and a pair the entry does not fill comes out as 00. So "073015" gives "07", then "01",
// then nothing: 07:01:00. The characters are not checked either, hence "9.:00:00" and hour 25.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReminderEntry,
    testing::Values(EntryCase{"*", true, ""}, EntryCase{"off", true, ""},
                    EntryCase{"OFF", true, ""}, EntryCase{"o", true, ""},
                    EntryCase{"*07.30", true, ""}, EntryCase{"", false, "00:00:00"},
                    EntryCase{"07.30", false, "07:30:00"}, EntryCase{"07.30.15", false, "07:30:15"},
                    EntryCase{"07:30:15", false, "07:30:15"}, EntryCase{"07", false, "07:00:00"},
                    EntryCase{"0730", false, "07:00:00"}, EntryCase{"07305", false, "07:05:00"},
                    EntryCase{"073015", false, "07:01:00"}, EntryCase{"9.30", false, "9.:00:00"},
                    EntryCase{"25.00", false, "25:00:00"},
                    EntryCase{"07.30.15 and more", false, "07:30:15"}),
    [](const auto& c) { return testing_support::caseName(c.param.entry); });

TEST(ReminderConfirmation, FitsTheFortyColumns) {
    EXPECT_EQ(confirmationText("07:30:00"), "Reminder to sound at 07:30:00 OK? (Y/N)");
    EXPECT_EQ(confirmationText("07:30:00").size(), 39u);
}

TEST(ReminderConfirmation, OnlyNAsksAgain) {
    using platform::Key;
    EXPECT_TRUE(asksAgain(Key::character('N')));
    EXPECT_TRUE(asksAgain(Key::character('n')));
    for (const Key key : {Key::character('Y'), Key::character('y'), platform::keys::Return,
                          platform::keys::Space, Key::character('x'), platform::keys::F1})
        EXPECT_FALSE(asksAgain(key)) << key;
}

TEST(ReminderMessage, CutToTheWidthOfRowTwentyFive) {
    EXPECT_EQ(messageForRow("Tea"), "Tea");
    EXPECT_EQ(messageForRow(std::string(40, 'x')), std::string(40, 'x'));
    // 41 characters go in: the y is the fortieth and stays, the z is dropped.
    EXPECT_EQ(messageForRow(std::string(39, 'x') + "yz"), std::string(39, 'x') + "y");
    EXPECT_EQ(messageForRow(""), "");
}

} // namespace
} // namespace horolux
