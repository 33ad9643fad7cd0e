#include "ohmtrak/profile.h"

#include "ohmtrak/texts.h"

namespace ohmtrak {

namespace {

void fillTexts(shell::CalculatorProfile& profile) {
    profile.menuItem8 = "8 Nominal resistance      ";
    profile.directionTexts = {"Temperature to Resistance ", "Resistance  to Temperature"};
    profile.quantityUnit = std::string(texts::ohm);
    // Built, not assigned from a literal: GCC 12 at -O3 warns falsely (-Wrestrict) on that.
    const std::string space(1, ' ');
    profile.unitSeparator = space;
    profile.temperatureSeparator = space;
    // Scale 4 is the Reaumur scale its name promises (water freezes at 0, boils at 80).
    profile.scales = shell::standardScales({"Celsius", "Fahrenheit", "Kelvin", "Reaumer"},
                                           shell::reaumurConversion());
    profile.helpFilePrefix = "otrk";
    profile.printableHelpFile = "ohmtrak.txt";
}

void fillLayout(shell::CalculatorProfile& profile) {
    profile.frame = shell::FrameVariant::Plain;
    profile.paperInputColumn = 8;
    profile.paperResultColumn = 38;
    profile.manualUnderlineColumns = {7, 37};
    profile.blockUnderlineColumns = {7, 37};
    profile.newLinesBeforeBlockSummary = 1;
    profile.entryPrompt = shell::EntryPromptVariant::Short;
    profile.exaSuffixOnEntry = true;
    profile.displayPrefixCount = 11;
}

} // namespace

shell::CalculatorProfile makeProfile() {
    shell::CalculatorProfile profile;
    fillTexts(profile);
    fillLayout(profile);
    return profile;
}

} // namespace ohmtrak
