// Menu option 8: the prompt, what a typed nominal resistance becomes, row 17, and the values it
// refuses with their reason on row 23.
#include "ohmtrak/main_screen.h"
#include "ohmtrak/thermometer_option.h"
#include "ohmtrak_fixture.h"
#include "platform/keys.h"
#include "tests/support/case_names.h"

#include <string>

namespace ohmtrak {
namespace {

const platform::Key returnKey = platform::keys::Return;
const std::string description = "Change PRT nominal resistance.";
// The literal is split after \xF8 because a hex escape takes in every hex digit that follows it;
// joined up, \xF8C would be read as one character code.
const std::string prompt = "R0 at 0 \xF8"
                           "C (eg 100) or: P preset  C R0,A,B,C  D R0,alpha,delta,beta  F fit";

class NominalResistance : public OhmtrakTest {
  protected:
    // The line is queued before the handler runs, because the handler takes its input from that
    // queue during the call.
    void enter(const std::string& typed) {
        hc.keys.typeLine(typed);
        changeThermometer(shell, model, returnKey);
    }
};

TEST_F(NominalResistance, KeysOtherThanReturnOnlyShowTheDescription) {
    for (const platform::Key& key : {platform::keys::Down, platform::Key::character('8'),
                                     platform::Key::function(8), platform::keys::Up}) {
        hc.keys.typeLine("500");
        changeThermometer(shell, model, key);
        EXPECT_EQ(textFrom(23, 1), std::string(13, ' ') + description);
        EXPECT_EQ(model.nominalResistance, 100.0f);
        // "500" leaves four keys pending: three digits and the Return that typeLine adds. The loop
        // below drains them, so that the next key's pass counts only its own.
        EXPECT_EQ(hc.keys.pending(), 4u) << "the handler must not read a line";
        while (hc.keys.pending() > 0) hc.console.readKey();
    }
}

TEST_F(NominalResistance, ReturnShowsThePromptAndReadsOnRow24) {
    enter("250");
    EXPECT_EQ(textFrom(23, 1), prompt);
    // For a blank row textFrom gives an empty string: find_last_not_of returns npos, npos + 1
    // wraps to 0, and the erase removes the whole text.
    EXPECT_EQ(textFrom(24, 1), "") << "row 24 is blanked after the entry";
    EXPECT_EQ(shell.state.lastEntry, "250");
}

struct TypedNominal {
    const char* typed;
    float expected;
    const char* row17; // from column 46
};

class TypedNominalResistance : public NominalResistance,
                               public ::testing::WithParamInterface<TypedNominal> {};

TEST_P(TypedNominalResistance, SetsTheValueAndRow17WithoutASpaceBeforeTheOhmSign) {
    const TypedNominal c = GetParam();
    // The row is filled from column 46 to 63, and textFrom reads on to column 80. The longest
    // result here, "+1000000.000" with its sign, takes 13 columns, so any # the handler fails to
    // wipe shows up in the comparison.
    hc.console.moveCursor(17, 46);
    hc.console.printText(std::string(18, '#')); // what was there is wiped
    enter(c.typed);
    EXPECT_EQ(model.nominalResistance, c.expected) << c.typed;
    EXPECT_EQ(textFrom(17, 46), c.row17 + ohmSign) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Entries, TypedNominalResistance,
                         ::testing::Values(TypedNominal{"500", 500, "+500.000"},
                                           TypedNominal{"-100", 100, "+100.000"},
                                           TypedNominal{"1k", 1000, "+1000.000"},
                                           TypedNominal{"25.5", 25.5f, " +25.500"},
                                           TypedNominal{"100,200", 100, "+100.000"},
                                           // "d" gives an exponent; "e" is the exa prefix here
                                           TypedNominal{"1d3", 1000, "+1000.000"},
                                           TypedNominal{"10k", 10000, "+10000.000"},
                                           TypedNominal{"1M", 1e6f, "+1000000.000"},
                                           TypedNominal{"999.9999", 999.9999f, "+1000.000"},
                                           TypedNominal{"1e-15", 1, "  +1.000"},
                                           TypedNominal{"1m", 1e-3f, "  +0.001"}),
                         [](const auto& c) { return testing_support::caseName(c.param.typed); });

TEST_F(NominalResistance, EmptyEntryKeepsTheValueAndShowsTheDescriptionAgain) {
    drawProgramStatus(shell, model);
    enter("");
    EXPECT_EQ(model.nominalResistance, 100.0f);
    // The space before the ohm sign shows that row 17 is still the one drawProgramStatus drew,
    // since the handler writes the value without it.
    EXPECT_EQ(textFrom(17, 46), "+100.000 " + ohmSign);
    EXPECT_EQ(textFrom(23, 1), std::string(13, ' ') + description);
}

struct RefusedNominal {
    const char* typed;
    const char* reason; // on row 23 from column 14
};

class RefusedNominalResistance : public NominalResistance,
                                 public ::testing::WithParamInterface<RefusedNominal> {};

TEST_P(RefusedNominalResistance, KeepsTheValueAndSaysWhy) {
    const RefusedNominal c = GetParam();
    // The status is drawn first so that row 17 holds a known text; a refused entry must leave it
    // alone, space before the ohm sign included.
    drawProgramStatus(shell, model);
    enter(c.typed);
    EXPECT_EQ(model.nominalResistance, 100.0f) << c.typed;
    EXPECT_EQ(hc.text(24, 14, 15), " Invalid input ") << c.typed;
    EXPECT_EQ(textFrom(23, 1), std::string(13, ' ') + c.reason) << c.typed;
    EXPECT_EQ(textFrom(17, 46), "+100.000 " + ohmSign) << c.typed;
}

// The reason depends on which limit is met first. 1d300 is a valid double but too large for a
// float, and 1d38k passes the limit only once the prefix makes it 1e41. 1d-300 becomes 0 as a
// float and so counts as not above zero, while 1d-30 is still a positive float and falls under the
// milliohm limit. Text without a number, such as "abc", is treated like zero, but the single
// letter Q gets the reason that lists the letters.
INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedNominalResistance,
    ::testing::Values(
        RefusedNominal{"1d300", "A nominal resistance must be a number a float can hold."},
        RefusedNominal{"-1d300", "A nominal resistance must be a number a float can hold."},
        RefusedNominal{"1d38k", "A nominal resistance must be a number a float can hold."},
        RefusedNominal{"1d400", "A nominal resistance must be a number a float can hold."},
        RefusedNominal{"0", "A nominal resistance must be above zero."},
        RefusedNominal{"abc", "A nominal resistance must be above zero."},
        RefusedNominal{"1d-300", "A nominal resistance must be above zero."},
        RefusedNominal{"0.9999m", "A nominal resistance must be at least 1 milliohm."},
        RefusedNominal{"1d-30", "A nominal resistance must be at least 1 milliohm."},
        RefusedNominal{"2M", "A nominal resistance must not exceed 1 megohm."},
        RefusedNominal{"Q", "Give a number, or one of the letters P, C, D, F."}),
    [](const auto& c) { return testing_support::caseName(c.param.typed); });

TEST_F(NominalResistance, ALongEntryStaysOnItsRow) {
    drawProgramStatus(shell, model);
    // The word in the top left corner is a marker: if the 201 typed characters ran past the end of
    // row 24 and scrolled the screen, it would leave row 1.
    hc.console.moveCursor(1, 1);
    hc.console.printText("top");
    const std::string typed = "1" + std::string(200, '0');
    enter(typed);
    // Only the 65 characters that fit from column 16 to 80 are taken: 1e64 ohms, refused.
    EXPECT_EQ(shell.state.lastEntry, typed.substr(0, 65));
    EXPECT_EQ(model.nominalResistance, 100.0f);
    EXPECT_EQ(textFrom(17, 46), "+100.000 " + ohmSign);
    EXPECT_EQ(hc.text(1, 1, 3), "top") << "the screen has not scrolled";
    EXPECT_EQ(textFrom(23, 14), "A nominal resistance must be a number a float can hold.");
}

TEST_F(NominalResistance, TheStatusLineHasASpaceBeforeTheOhmSign) {
    enter("500");
    // The handler has just written the same value without the space, so this call has to redraw
    // row 17 for the space to appear.
    drawProgramStatus(shell, model);
    EXPECT_EQ(textFrom(17, 46), "+500.000 " + ohmSign);
}

} // namespace
} // namespace ohmtrak
