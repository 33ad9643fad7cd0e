/*
 * Passes each call from the shell on to a free function together with the one model, so a
 * thermometer changed by an option is the one the next heading and calculation use.
 */
#include "ohmtrak/ohmtrak_calculator.h"

#include "ohmtrak/calculation_lines.h"
#include "ohmtrak/main_screen.h"
#include "ohmtrak/prt_heading.h"
#include "ohmtrak/thermometer_option.h"

namespace ohmtrak {

void OhmtrakCalculator::drawTitleBanner(shell::Shell& shell) {
    ohmtrak::drawTitleBanner(shell);
}

void OhmtrakCalculator::drawProgramStatus(shell::Shell& shell) {
    ohmtrak::drawProgramStatus(shell, model);
}

void OhmtrakCalculator::handleProgramOption(shell::Shell& shell, const platform::Key& key) {
    changeThermometer(shell, model, key);
}

void OhmtrakCalculator::showHeading(shell::Shell& shell) {
    showPrtHeading(shell, model);
}

void OhmtrakCalculator::calculateFromTemperature(shell::Shell& shell, double x) {
    // The namespace must be written out: inside the class the bare name finds this member
    // function, which hides the free one.
    ohmtrak::calculateFromTemperature(shell, model, x);
}

void OhmtrakCalculator::calculateToTemperature(shell::Shell& shell, double x) {
    calculateFromResistance(shell, model, x);
}

} // namespace ohmtrak
