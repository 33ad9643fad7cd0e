// Menu option 8: the prompt, what a typed nominal resistance becomes, and row 17.
#include "ohmtrak/main_screen.h"
#include "ohmtrak_fixture.h"
#include "platform/keys.h"
#include "tests/support/case_names.h"

#include <string>

namespace ohmtrak {
namespace {

const platform::Key returnKey = platform::keys::Return;
const std::string description = "Change PRT nominal resistance.";
const std::string prompt = "Enter nominal PRT resistance at 0 \xF8"
                           "C [eg- enter 100 for std. Pt100 PRT]";

class NominalResistance : public OhmtrakTest {
  protected:
    void enter(const std::string& typed) {
        hc.keys.typeLine(typed);
        changeNominalResistance(shell, model, returnKey);
    }
};

TEST_F(NominalResistance, KeysOtherThanReturnOnlyShowTheDescription) {
    for (const platform::Key& key : {platform::keys::Down, platform::Key::character('8'),
                                     platform::Key::function(8), platform::keys::Up}) {
        hc.keys.typeLine("500");
        changeNominalResistance(shell, model, key);
        EXPECT_EQ(textFrom(23, 1), std::string(13, ' ') + description);
        EXPECT_EQ(model.nominalResistance, 100.0f);
        EXPECT_EQ(hc.keys.pending(), 4u) << "the handler must not read a line";
        while (hc.keys.pending() > 0) hc.console.readKey();
    }
}

TEST_F(NominalResistance, ReturnShowsThePromptAndReadsOnRow24) {
    enter("250");
    EXPECT_EQ(textFrom(23, 1), prompt);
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
    hc.console.moveCursor(17, 46);
    hc.console.printText(std::string(18, '#')); // what was there is wiped
    enter(c.typed);
    EXPECT_EQ(model.nominalResistance, c.expected) << c.typed;
    EXPECT_EQ(textFrom(17, 46), c.row17 + ohmSign) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TypedNominalResistance,
    ::testing::Values(TypedNominal{"500", 500, "+500.000"}, TypedNominal{"-100", 100, "+100.000"},
                      TypedNominal{"1k", 1000, "%+1000.000"}, TypedNominal{"abc", 0, "  +0.000"},
                      TypedNominal{"0", 0, "  +0.000"}, TypedNominal{"25.5", 25.5f, " +25.500"},
                      TypedNominal{"100,200", 100, "+100.000"},
                      // "d" gives an exponent; "e" is the exa prefix here
                      TypedNominal{"1d3", 1000, "%+1000.000"},
                      TypedNominal{"1d-300", 0, "  +0.000"}, TypedNominal{"1e-15", 1, "  +1.000"}),
    [](const auto& c) { return testing_support::caseName(c.param.typed); });

TEST_F(NominalResistance, EmptyEntryKeepsTheValueAndShowsTheDescriptionAgain) {
    drawProgramStatus(shell, model);
    enter("");
    EXPECT_EQ(model.nominalResistance, 100.0f);
    EXPECT_EQ(textFrom(17, 46), "+100.000 " + ohmSign);
    EXPECT_EQ(textFrom(23, 1), std::string(13, ' ') + description);
}

TEST_F(NominalResistance, AValueNoFloatCanHoldIsRefused) {
    drawProgramStatus(shell, model);
    for (const char* typed : {"1d300", "-1d300", "1d38k", "1d400"}) {
        enter(typed);
        EXPECT_EQ(model.nominalResistance, 100.0f) << typed;
        EXPECT_EQ(hc.text(24, 14, 15), " Invalid input ") << typed;
        EXPECT_EQ(textFrom(17, 46), "+100.000 " + ohmSign) << typed;
    }
}

TEST_F(NominalResistance, TheStatusLineHasASpaceBeforeTheOhmSign) {
    enter("500");
    drawProgramStatus(shell, model);
    EXPECT_EQ(textFrom(17, 46), "+500.000 " + ohmSign);
}

} // namespace
} // namespace ohmtrak
