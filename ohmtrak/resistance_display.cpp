/*
 * Chooses between the shell's engineering form and plain ohms for a resistance. One test, inOhms,
 * makes that choice for the text, the field and the result line alike, so a value looks the same
 * wherever it appears. A change to the rule belongs there and not in its callers.
 */
#include "ohmtrak/resistance_display.h"

#include "ohmtrak/texts.h"
#include "platform/numbers.h"
#include "shell/echo_output.h"
#include "shell/number_display.h"
#include "shell/result_field.h"

#include <cmath>

namespace ohmtrak {

namespace {

constexpr double plainOhmsFrom = 1e3;
constexpr double plainOhmsBelow = 1e7;

// With a nominal resistance of 1000, a value of 1328.475 is written in plain ohms, while 999.9 and
// 1e7 take the engineering form. The sign plays no part, and NaN fails the comparisons and so goes
// to the engineering form.
bool inOhms(const PrtModel& model, double ohms) {
    const double magnitude = std::fabs(ohms);
    return model.nominalResistance > 100 && magnitude >= plainOhmsFrom &&
           magnitude < plainOhmsBelow;
}

} // namespace

std::string ohmsText(double ohms) {
    // A leading '%' marks a number too wide for its pattern. 1328.475 overflows three digits, so
    // the loop tries four and gets "+1328.475". It stops at twelve digits, and a value wider still
    // keeps its mark.
    std::string text = platform::formatNumber(texts::resistancePattern, ohms);
    // Built piece by piece, not by inserting: GCC 12 warns falsely (-Wrestrict) on that.
    for (std::size_t digits = 4; text.front() == '%' && digits <= 12; ++digits)
        text = platform::formatNumber("+" + std::string(digits, '#') + ".###", ohms);
    return text;
}

std::string nominalText(const PrtModel& model) {
    return ohmsText(model.nominalResistance);
}

std::string resistanceText(const shell::Shell& shell, const PrtModel& model, double ohms) {
    if (!inOhms(model, ohms)) return shell::engineeringText(shell, ohms);
    return ohmsText(ohms) + shell.profile.unitSeparator + shell.profile.quantityUnit;
}

void printResistanceField(shell::Shell& shell, const PrtModel& model, double ohms) {
    if (!inOhms(model, ohms)) {
        shell::printEngineeringField(shell, ohms);
        return;
    }
    shell::echoText(shell, resistanceText(shell, model, ohms));
}

void finishResistanceResult(shell::Shell& shell, const PrtModel& model, double ohms,
                            bool outOfRange) {
    if (!inOhms(model, ohms)) {
        shell::finishQuantityResult(shell, ohms, outOfRange);
        return;
    }
    shell::finishFieldResult(shell, resistanceText(shell, model, ohms), outOfRange);
}

} // namespace ohmtrak
