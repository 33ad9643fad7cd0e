// The cursor on the clock's entries: F6's time, F7's date and F8's reminder time and message
// each show it where the typing goes, and the clock screen shows none once they are answered.
#include "testing/horolux/clock_rig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace horolux::testing {
namespace {

struct EntryCase {
    const char* name;
    int key;                         // the function key that opens the entry
    std::vector<std::string> before; // lines and keys answered before the entry looked at
    std::string typed;               // typed into it, without Return
    int row;                         // where the text typed so far ends
    int column;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.name;
}

class EntryCursor : public ::testing::TestWithParam<EntryCase> {};

// The two lowest pixel rows of a text cell, as shown and as drawn.
std::vector<std::uint8_t> cellFoot(const platform::graphics::Framebuffer& fb, int row, int column) {
    std::vector<std::uint8_t> pixels;
    for (int y = row * 8 - 2; y < row * 8; ++y) {
        for (int x = (column - 1) * 8; x < column * 8; ++x) pixels.push_back(fb.pixel(x, y));
    }
    return pixels;
}

TEST_P(EntryCursor, ShowsAtTheEntryPointWhileTyping) {
    const EntryCase& c = GetParam();
    ClockRig rig(at(10, 0, 10));
    rig.pressAt(1.0, fKey(c.key));
    for (const std::string& answer : c.before) {
        if (answer.size() == 1) {
            rig.pressAt(1.2, platform::Key::character(answer[0]));
        } else {
            rig.typeLineAt(1.2, answer);
        }
    }
    rig.typeAt(1.5, c.typed);
    EXPECT_FALSE(rig.runUntil(3.0)); // stops while the entry waits for more
    const platform::CursorState& cursor = rig.graphics.console().cursor();
    EXPECT_EQ(cursor.row, c.row);
    EXPECT_EQ(cursor.column, c.column) << rig.row(c.row);
    const int textColour = rig.graphics.screenMode() == 1 ? 3 : 1;
    EXPECT_EQ(cellFoot(rig.backend.lastPresented(), c.row, c.column),
              std::vector<std::uint8_t>(16, static_cast<std::uint8_t>(textColour)))
        << "\"" << rig.row(c.row) << "\"";
    EXPECT_EQ(cellFoot(rig.graphics.framebuffer(), c.row, c.column),
              std::vector<std::uint8_t>(16, 0))
        << "the cursor is drawn on the shown picture only";
}

INSTANTIATE_TEST_SUITE_P(Entries, EntryCursor,
                         ::testing::Values(EntryCase{"Time", 6, {}, "13:1", 2, 21},
                                           EntryCase{"Date", 7, {}, "03-0", 2, 32},
                                           EntryCase{"ReminderTime", 8, {}, "07", 2, 5},
                                           EntryCase{
                                               "ReminderMessage", 8, {"07.30", "y"}, "Te", 6, 5}),
                         [](const auto& entry) { return std::string(entry.param.name); });

TEST(EntryCursor, GoesWithTheEntryBackToTheClock) {
    ClockRig rig(at(10, 0, 10));
    rig.pressAt(1.0, fKey(8));
    rig.typeLineAt(1.2, "07.30");
    rig.pressAt(1.3, platform::Key::character('y'));
    rig.typeLineAt(1.4, "Tea");
    EXPECT_FALSE(rig.runUntil(2.5));
    EXPECT_EQ(rig.graphics.screenMode(), 1) << "the clock screen is back";
    EXPECT_FALSE(rig.graphics.console().cursor().visible);
}

} // namespace
} // namespace horolux::testing
