// The keys of the clock screen: ending, keys without a command, help, time and date.
#include "testing/horolux/clock_rig.h"

#include <gtest/gtest.h>

namespace horolux::testing {
namespace {

// Padded to all 40 columns, because the tests compare the whole row.
const std::string helpLine = " F1 Help                    F8 Reminder ";

// A key and the name its cases carry.
struct NamedKey {
    // Becomes part of the test's name, so it must be unique within its suite and hold only letters
    // and digits.
    const char* name;
    platform::Key key;
};

std::string keyCaseName(const ::testing::TestParamInfo<NamedKey>& c) {
    return c.param.name;
}

class EndingKey : public ::testing::TestWithParam<NamedKey> {};

TEST_P(EndingKey, EndsTheProgramAtOnceOnTheEightyColumnScreen) {
    ClockRig rig(at(10, 0, 10));
    rig.pressAt(1.0, GetParam().key);
    // True here, where the key ends the program; the tests in which the clock is still running at
    // the time limit expect false.
    EXPECT_TRUE(rig.runUntil(5));
    // The key comes at 1.0, so this leaves a tenth of a second for the program to end.
    EXPECT_LT(rig.now(), 1.1);
    EXPECT_EQ(rig.graphics.screenMode(), 2);
}

INSTANTIATE_TEST_SUITE_P(EscAndF10, EndingKey,
                         ::testing::Values(NamedKey{"Esc", esc()}, NamedKey{"F10", fKey(10)}),
                         keyCaseName);

class KeyWithoutCommand : public ::testing::TestWithParam<NamedKey> {};

TEST_P(KeyWithoutCommand, ChangesNothing) {
    // The picture changes as time passes, so the pressed clock is compared with a twin that starts
    // at the same time, runs equally long and gets no key.
    ClockRig quiet(at(10, 0, 10));
    ClockRig pressed(at(10, 0, 10));
    pressed.pressAt(1.0, GetParam().key);
    EXPECT_FALSE(quiet.runUntil(2.5));
    EXPECT_FALSE(pressed.runUntil(2.5));
    EXPECT_TRUE(pressed.tunes.empty());
    EXPECT_EQ(pressed.graphics.framebuffer().pixels(), quiet.graphics.framebuffer().pixels());
}

INSTANTIATE_TEST_SUITE_P(F9AndOrdinaryKeys, KeyWithoutCommand,
                         ::testing::Values(NamedKey{"F9", fKey(9)},
                                           NamedKey{"x", platform::Key::character('x')},
                                           NamedKey{"Return", platform::keys::Return},
                                           NamedKey{"Up", platform::keys::Up}),
                         keyCaseName);

TEST(HelpKey, ShowsTheHelpFileOnTheEightyColumnScreen) {
    ClockRig rig(at(10, 0, 10));
    rig.pressAt(1.0, fKey(1));
    // The result is not checked: the test is about the screen left behind, not about how the run
    // stopped.
    rig.runUntil(3); // stops while the help waits for a key
    EXPECT_EQ(rig.graphics.screenMode(), 2);
    EXPECT_EQ(rig.row(1).substr(0, 34), " HOROLUX - the analogue desk clock");
    EXPECT_NE(rig.row(3).find("F1  This help."), std::string::npos);
}

class KeyEndingTheHelp : public ::testing::TestWithParam<NamedKey> {};

TEST_P(KeyEndingTheHelp, BringsBackTheClockWithItsCommands) {
    ClockRig rig(at(10, 0, 10));
    // Gives F5 something to show later: its text on the bottom row, together with one tune.
    rig.clock.state.reminderMessage = "Tea";
    rig.pressAt(1.0, fKey(1));
    // Several of these keys are commands on the clock screen. If one leaked through, F10 or Esc
    // would end the program early, and F5 would add a second tune to the count below.
    rig.pressAt(2.0, GetParam().key); // ends the help and does nothing else
    // Taken after the help has closed and before F5 overwrites the bottom row. The checks that
    // pass index 0 read this snapshot, the others the screen at the end.
    rig.snapshotAt(3.5);
    rig.pressAt(4.0, fKey(5)); // commands work again
    EXPECT_FALSE(rig.runUntil(5));
    EXPECT_EQ(rig.graphics.screenMode(), 1);
    EXPECT_EQ(rig.row(25, 0), helpLine);
    // The clock kept running behind the help: 10:00:10 plus 3.5 seconds shows as 10:00:13. Offset
    // 31 is column 32.
    EXPECT_EQ(rig.row(1, 0).substr(31, 8), "10:00:13");
    EXPECT_EQ(rig.row(25), "Tea" + std::string(37, ' '));
    EXPECT_EQ(rig.tunes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(AnyKey, KeyEndingTheHelp,
                         ::testing::Values(NamedKey{"Space", platform::Key::character(' ')},
                                           NamedKey{"F5", fKey(5)}, NamedKey{"F10", fKey(10)},
                                           NamedKey{"F1", fKey(1)}, NamedKey{"Esc", esc()}),
                         keyCaseName);

struct ShellCommandCase {
    const char* name;
    int key;            // F6 or F7
    const char* answer; // typed at the shell's question
    int row;            // where the clock shows the result
    const char* shown;
};

class TimeAndDateKeys : public ::testing::TestWithParam<ShellCommandCase> {};

// The whole exchange has to fit before 2.8 seconds: the key at 1.0, the answer at 1.5, then the
// clock drawn again in mode 1 with its help line.
TEST_P(TimeAndDateKeys, AnswerTheShellThenTheClockComesBack) {
    const auto& c = GetParam();
    ClockRig rig(at(10, 0, 10));
    rig.pressAt(1.0, fKey(c.key));
    rig.typeLineAt(1.5, c.answer);
    EXPECT_FALSE(rig.runUntil(2.8));
    EXPECT_EQ(rig.graphics.screenMode(), 1);
    EXPECT_EQ(rig.text(c.row, 32, 8), c.shown);
    EXPECT_EQ(rig.row(25), helpLine);
}

// A time typed at 1.5 has run for 1.3 seconds at the end, so 13:14:15 shows as 13:14:16; with
// Enter alone, 10:00:10 plus 2.8 seconds shows as 10:00:12. Dates are typed month first and shown
// day first, so 03-07-2027 becomes 07-03-27.
INSTANTIATE_TEST_SUITE_P(
    Shell, TimeAndDateKeys,
    ::testing::Values(ShellCommandCase{"NewTime", 6, "13:14:15", 1, "13:14:16"},
                      ShellCommandCase{"EnterKeepsTheTime", 6, "", 1, "10:00:12"},
                      ShellCommandCase{"NewDate", 7, "03-07-2027", 2, "07-03-27"},
                      ShellCommandCase{"EnterKeepsTheDate", 7, "", 2, "22-12-26"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TimeKey, RefusalStaysOnTheScreenUntilAKey) {
    ClockRig rig(at(10, 0, 10));
    rig.systemClock.refusal = "You may not set the system clock.";
    rig.pressAt(1.0, fKey(6));
    rig.typeLineAt(1.5, "13:14:15");
    rig.runUntil(4.5); // stops while the refusal waits for a key
    EXPECT_EQ(rig.graphics.screenMode(), 2);
    bool refusalShown = false;
    // Searches every row, so the test does not depend on where the shell prints the message.
    for (int r = 1; r <= 25; ++r) {
        refusalShown |= rig.row(r).find("You may not set the system clock.") != std::string::npos;
    }
    EXPECT_TRUE(refusalShown);
}

TEST(TimeKey, AKeyAfterTheRefusalBringsBackTheClockUnchanged) {
    ClockRig rig(at(10, 0, 10));
    rig.systemClock.refusal = "You may not set the system clock.";
    rig.pressAt(1.0, fKey(6));
    rig.typeLineAt(1.5, "13:14:15");
    // Pressed well after the answer at 1.5, so that it meets the waiting refusal and not the
    // shell's question.
    rig.pressAt(3.0, platform::Key::character(' '));
    EXPECT_FALSE(rig.runUntil(4.5));
    EXPECT_EQ(rig.graphics.screenMode(), 1);
    // 10:00:10 plus 4.5 seconds: the refused 13:14:15 left no trace, and the time spent in the
    // shell was not lost.
    EXPECT_EQ(rig.text(1, 32, 8), "10:00:14");
}

} // namespace
} // namespace horolux::testing
