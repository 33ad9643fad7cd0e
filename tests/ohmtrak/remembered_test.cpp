/*
 * Checks that a thermometer's nominal resistance and coefficient set survive being turned into
 * settings lines and read back, and that bad lines are refused. One test writes a model with
 * rememberedLines, reads the lines into a fresh model and compares the two exactly. The other
 * feeds in faulty lines and expects a problem text and an unchanged model.
 */
#include "ohmtrak/remembered.h"

#include "ohmtrak/coefficient_sets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohmtrak {
namespace {

std::optional<std::string> take(const platform::SettingsLines& lines, PrtModel& model) {
    shell::SettingsValues values(lines);
    return takeRemembered(values, model);
}

// Every kind of set comes back with its name and its very values, and R0 to the last bit.
TEST(RememberedThermometer, EverySetIsReadBackAsItWasWritten) {
    const CvdCoefficients odd = fromAlphaDeltaBeta({0.00385055, 1.49978574, 0.10863383});
    for (const CoefficientSet& set :
         {ownCoefficientSet(), *findCoefficientSet("iec60751"), *findCoefficientSet("us392"),
          certificateSet(odd), fittedSet({3.9083e-3 / 3, -5.775e-7 * 1.1, -4.183e-12})}) {
        PrtModel written;
        written.nominalResistance = 1000.0123f;
        written.coefficients = set;
        const platform::SettingsLines lines = rememberedLines(written);
        PrtModel read;
        // An empty optional means that no problem was found; lines[1] is the coefficients entry.
        EXPECT_EQ(take(lines, read), std::nullopt) << lines[1].second;
        EXPECT_EQ(read.nominalResistance, 1000.0123f);
        EXPECT_EQ(read.coefficients.name, set.name);
        EXPECT_EQ(read.coefficients.values, set.values) << lines[1].second;
    }
    PrtModel iec;
    iec.coefficients = *findCoefficientSet("iec60751");
    EXPECT_EQ(rememberedLines(iec),
              (platform::SettingsLines{{"r0", "100"}, {"coefficients", "iec60751"}}));
}

TEST(RememberedThermometer, ValuesItsOptionRefusesLeaveTheModelAsItWas) {
    struct Case {
        platform::SettingsLines lines;
        std::string problem;
    };
    // "1k" is refused here although option 8 takes it as 1000. A long value is cut in the message:
    // the 18 characters of the fit entry are quoted whole, the 20 of the own entry only up to the
    // 16th.
    for (const Case& c : std::vector<Case>{
             {{{"r0", "0"}}, "a nominal resistance must be above zero"},
             {{{"r0", "2e6"}}, "a nominal resistance must not exceed 1 megohm"},
             {{{"r0", "1k"}}, "r0 '1k' is not a number of ohms"},
             {{{"coefficients", "certificate 3.9e-3,-2.5e-6,0"}},
              "the curve does not rise with temperature over the range"},
             {{{"coefficients", "fit 3.9e-3,-5.8e-7"}},
              "coefficients 'fit 3.9e-3,-5.8e-7' is not a known set"},
             {{{"coefficients", "own 3.9e-3,-5.8e-7,0"}},
              "coefficients 'own 3.9e-3,-5.8e...' is not a known set"},
             {{{"coefficients", "IEC60751"}}, "coefficients 'IEC60751' is not a known set"},
         }) {
        PrtModel model;
        // 500 differs from the default of 100, so a reset to the default would be noticed as well
        // as a wrong value taken over.
        model.nominalResistance = 500;
        EXPECT_EQ(take(c.lines, model).value_or(""), c.problem);
        EXPECT_EQ(model.nominalResistance, 500.0f) << c.problem;
        EXPECT_TRUE(isOwnSet(model.coefficients)) << c.problem;
    }
}

} // namespace
} // namespace ohmtrak
