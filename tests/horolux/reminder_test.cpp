// The reminder dialog (F8), the alarm at the reminder time, F5 and F2.
#include "horolux/chime_schedule.h"
#include "testing/horolux/clock_rig.h"

#include <gtest/gtest.h>

namespace horolux::testing {
namespace {

const std::string helpLine = " F1 Help                    F8 Reminder ";
const std::string alarm(alarmTune);

using namespace platform::key_literals;

// One step of the dialog: a line entered, or a single key.
struct Typed {
    std::string text;
    platform::Key key{}; // none: the text is a line
};
// A key that is not none makes the dialog loop press it and ignore the text, so the empty text
// here is not an empty line.
Typed key(platform::Key k) {
    return {"", k};
}

struct DialogCase {
    const char* name;
    std::vector<Typed> typed;
    const char* reminderTime;
    const char* reminderMessage;
};

class ReminderDialog : public ::testing::TestWithParam<DialogCase> {};

TEST_P(ReminderDialog, EntrySetsTimeAndMessage) {
    const auto& c = GetParam();
    ClockRig rig(at(10, 0, 10));
    // A marker: it survives only if the message question is never answered, so a case that expects
    // "old" also shows that the dialog ended before that answer.
    rig.clock.state.reminderMessage = "old";
    rig.pressAt(0.5, fKey(8));
    // All input is set for the same moment, so the cases depend on the rig handing it over in the
    // order it was added.
    for (const auto& t : c.typed) {
        if (t.key.isNone()) {
            rig.typeLineAt(0.6, t.text);
        } else {
            rig.pressAt(0.6, t.key);
        }
    }
    rig.runUntil(2.5);
    EXPECT_EQ(rig.clock.state.reminderTime, c.reminderTime);
    EXPECT_EQ(rig.clock.state.reminderMessage, c.reminderMessage);
    EXPECT_EQ(rig.graphics.screenMode(), 1) << "the clock screen is back";
    EXPECT_EQ(rig.row(25), helpLine);
}

// A disabling entry is stored just as typed and ends the dialog with no confirmation and no
// message. Other entries are stored as hh:mm:ss after one more key: n or N goes back to the time
// question, while y, Return, space or x lead on to the message, where an empty line stores an
// empty message. F2 at the confirmation leaves the dialog with the time set and the old message
// kept. In the last case 0, 7 and ".30" join to 07.30 although F5 and F3 come between.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReminderDialog,
    ::testing::Values(
        DialogCase{"Star", {{"*"}}, "*", "old"}, DialogCase{"Off", {{"off"}}, "off", "old"},
        DialogCase{"OffCapitals", {{"OFF"}}, "OFF", "old"}, DialogCase{"O", {{"o"}}, "o", "old"},
        DialogCase{"EmptyIsMidnight", {{""}, key('y'_key), {"Tea"}}, "00:00:00", "Tea"},
        DialogCase{"HoursAndMinutes", {{"07.30"}, key('Y'_key), {"Tea"}}, "07:30:00", "Tea"},
        DialogCase{"WithSecondsAndColons",
                   {{"17:45:30"}, key(platform::keys::Return), {""}},
                   "17:45:30",
                   ""},
        DialogCase{
            "OneDigitHour", {{"9.30"}, key(platform::keys::Space), {"Go"}}, "9.:00:00", "Go"},
        DialogCase{"DigitsWithoutSeparators", {{"0730"}, key('x'_key), {"Go"}}, "07:00:00", "Go"},
        DialogCase{"NAsksAgain",
                   {{"07.30"}, key('n'_key), {"08.15"}, key('y'_key), {"Go"}},
                   "08:15:00",
                   "Go"},
        DialogCase{"CapitalNAsksAgain", {{"07.30"}, key('N'_key), {"*"}}, "*", "old"},
        DialogCase{"F2AtTheConfirmationKeepsTheTime", {{"07.30"}, key(fKey(2))}, "07:30:00", "old"},
        DialogCase{"F5AndF3WhileTypingLeaveTheEntryIntact",
                   {key('0'_key),
                    key('7'_key),
                    key(fKey(5)),
                    key(fKey(3)),
                    {".30"},
                    key('y'_key),
                    {"Tea"}},
                   "07:30:00",
                   "Tea"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ReminderDialog, ShowsTheQuestionAndTheConfirmation) {
    ClockRig rig(at(10, 0, 10));
    rig.pressAt(0.5, fKey(8));
    rig.typeLineAt(0.6, "07.30");
    rig.runUntil(2); // stops while the dialog waits for the confirming key
    EXPECT_EQ(rig.row(1), "Enter time HH.MM.SS (* to disable)      ");
    EXPECT_EQ(rig.row(2).substr(0, 7), "? 07.30");
    EXPECT_EQ(rig.row(3), "Reminder to sound at 07:30:00 OK? (Y/N) ");
}

TEST(ReminderDialog, AsksForTheMessageAfterAnEmptyLine) {
    ClockRig rig(at(10, 0, 10));
    rig.pressAt(0.5, fKey(8));
    rig.typeLineAt(0.6, "07.30");
    rig.pressAt(0.6, 'y'_key);
    rig.runUntil(2);
    EXPECT_EQ(rig.row(4), std::string(40, ' '));
    EXPECT_EQ(rig.row(5), "Message" + std::string(33, ' '));
    EXPECT_EQ(rig.row(6).substr(0, 2), "? ");
}

TEST(ReminderAlarm, SoundsOnceAtItsTimeAndShowsTheMessage) {
    ClockRig rig(at(12, 0, 3));
    rig.clock.state.reminderTime = "12:00:05";
    rig.clock.state.reminderMessage = "Tea time";
    // The reminder falls due 2 seconds in and the run goes on to 12:00:07.5, so a count of 1 also
    // shows that the tune is not repeated in the seconds after it.
    rig.runUntil(4.5);
    EXPECT_EQ(rig.tunesAt("12:00:05"), std::vector<std::string>{alarm});
    EXPECT_EQ(rig.countOf(alarm), 1u);
    EXPECT_EQ(rig.row(25), "Tea time" + std::string(32, ' '));
    EXPECT_EQ(rig.text(24, 1, 12), "F2 Clear    ");
}

TEST(ReminderAlarm, SoundsWithTheChimesOff) {
    ClockRig rig(at(12, 0, 3));
    rig.clock.state.reminderTime = "12:00:05";
    rig.pressAt(0.5, fKey(3));
    rig.runUntil(4.5);
    EXPECT_EQ(rig.countOf(alarm), 1u);
}

TEST(ReminderAlarm, SoundsAgainTheNextDay) {
    ClockRig rig(at(10, 20, 0));
    rig.clock.state.reminderTime = "10:20:02";
    // The alarm first sounds at 2 seconds. Setting the clock to 10:20:00 of the 23rd brings
    // 10:20:02 round again at 6 seconds, so the first sounding must not use the reminder up.
    rig.setClockAt(4.0, at(10, 20, 0, 23)); // the next morning
    rig.runUntil(8);
    EXPECT_EQ(rig.countOf(alarm), 2u);
}

TEST(ReminderAlarm, NoMessageLeavesTheHelpLine) {
    ClockRig rig(at(12, 0, 3));
    rig.clock.state.reminderTime = "12:00:05";
    rig.runUntil(4.5);
    EXPECT_EQ(rig.countOf(alarm), 1u);
    EXPECT_EQ(rig.row(25), helpLine);
    EXPECT_EQ(rig.text(24, 1, 12), std::string(12, ' '));
}

TEST(ReminderAlarm, LongMessageIsCutToRowTwentyFiveWithoutScrolling) {
    ClockRig rig(at(12, 0, 3));
    rig.clock.state.reminderTime = "12:00:05";
    // 38 x and "yz" fill the 40 columns exactly. Text written past the last column of the bottom
    // row would scroll the screen, and the "Twelve" still in row 1 shows that this did not happen.
    rig.clock.state.reminderMessage = std::string(38, 'x') + "yz and the rest is cut off";
    rig.runUntil(4.5);
    EXPECT_EQ(rig.row(25), std::string(38, 'x') + "yz");
    EXPECT_EQ(rig.text(24, 1, 12), "F2 Clear    ");
    EXPECT_EQ(rig.text(1, 1, 6), "Twelve");
}

TEST(ReminderAlarm, F5SoundsItNowAndF2ClearsTheMessage) {
    ClockRig rig(at(9, 30, 10));
    // Far outside the run, which ends at 09:30:14.5, so the one alarm counted can only come from
    // F5.
    rig.clock.state.reminderTime = "18:00:00";
    rig.clock.state.reminderMessage = "Call home";
    rig.pressAt(1.5, fKey(5));
    // Taken between F5 at 1.5 and F2 at 3.0. The checks with a last argument of 0 read this
    // snapshot, the others the screen at the end.
    rig.snapshotAt(2.5);
    rig.pressAt(3.0, fKey(2));
    rig.runUntil(4.5);
    EXPECT_EQ(rig.countOf(alarm), 1u);
    EXPECT_EQ(rig.row(25, 0), "Call home" + std::string(31, ' '));
    EXPECT_EQ(rig.text(24, 1, 12, 0), "F2 Clear    ");
    EXPECT_EQ(rig.row(25), helpLine);
    EXPECT_EQ(rig.text(24, 1, 12), std::string(12, ' '));
    EXPECT_EQ(rig.clock.state.reminderMessage, "Call home") << "only the screen is cleared";
    EXPECT_EQ(rig.text(1, 32, 8), "09:30:14");
}

TEST(ReminderAlarm, F5WithoutMessageOnlyPlaysTheTune) {
    ClockRig rig(at(9, 30, 10));
    rig.pressAt(1.5, fKey(5));
    rig.runUntil(2.5);
    EXPECT_EQ(rig.countOf(alarm), 1u);
    EXPECT_EQ(rig.row(25), helpLine);
}

} // namespace
} // namespace horolux::testing
