/*
 * Each conversion first grades its input against the model's limits, returns a default answer
 * marked Invalid when that check refuses it, and otherwise hands back the check beside the
 * computed value. Callers must therefore read check before the number.
 */
#include "ohmtrak/prt_conversions.h"

#include "ohmtrak/callendar_van_dusen.h"

namespace ohmtrak {

namespace {
// Both ranges reach a twentieth of their span beyond either limit, worked out in double.
constexpr int marginDivisor = 20;
} // namespace

ResistanceAnswer resistanceForTemperature(const PrtModel& model, float celsius) {
    // The default limits -200 and 850 span 1050 degrees, so the margin is 52.5 and the range
    // reaches from -252.5 to 902.5.
    const shell::RangeCheck check = shell::checkRange<double>(
        celsius, model.lowestTemperature, model.highestTemperature, marginDivisor);
    if (check == shell::RangeCheck::Invalid) return {};
    return {check, resistanceFromTemperature(model, celsius)};
}

PrtTemperatureAnswer temperatureForResistance(const PrtModel& model, double r) {
    const ResistanceLimits limits = resistanceLimits(model);
    const shell::RangeCheck check =
        shell::checkRange<double>(r, limits.lowest, limits.highest, marginDivisor);
    if (check == shell::RangeCheck::Invalid) return {};
    const InverseResult inverse = temperatureFromResistance(model, r);
    // An iteration that did not converge is also answered as Invalid, so no half-corrected
    // temperature gets out.
    if (!inverse.converged) return {};
    return {check, inverse.t};
}

double resistanceSlope(const PrtModel& model, double celsius) {
    return model.nominalResistance * ratioSlope(model.coefficients.values, celsius);
}

} // namespace ohmtrak
