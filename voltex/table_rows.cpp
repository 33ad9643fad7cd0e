/*
 * Turns the figures of a reference table into finished rows. A row takes its texts from a fixed
 * list by part number, and its sub-ranges come from upTo or above, which scale the coefficients
 * and work out where an exponential term may be skipped.
 */
#include "voltex/table_rows.h"

#include <cmath>
#include <cstddef>

namespace voltex {

namespace {

struct TypeTexts {
    const char* letter;
    const char* alloys;
};

// The same eight types in every standard, in the order of their parts.
constexpr TypeTexts typeTexts[typeCount] = {
    {"S", "platinum - 10% rhodium / platinum"},
    {"R", "platinum - 13% rhodium / platinum"},
    {"J", "iron / copper - nickel"},
    {"K", "nickel - chromium / nickel - aluminium"},
    {"T", "copper / copper - nickel"},
    {"E", "nickel - chromium / copper - nickel"},
    {"B", "platinum - 30% rhodium / platinum - 6% rhodium"},
    {"N", "nicrosil / nisil"},
};

} // namespace

ExponentialTerm withNegligibleReach(ExponentialTerm term) {
    constexpr double farExponent = -37.5;
    constexpr double slopeFarExponent = -40;
    // With a negative factor both quotients under the roots are positive, and a positive scale
    // keeps the reaches positive.
    if (term.amplitude != 0 && term.factor < 0 && term.scale > 0) {
        // For an amplitude of 0.000125, a factor of -0.5 and a scale of 65 the reach is 65 *
        // sqrt(75), about 562.9 degrees, and the sum floor is 0.0005 V.
        term.reach = term.scale * std::sqrt(farExponent / term.factor);
        term.sumFloor = 4 * std::fabs(term.amplitude);
        term.slopeReach = term.scale * std::sqrt(slopeFarExponent / term.factor);
        // The slope's size at slopeReach without its e^-40; the same figures give about 1.72e-5 V
        // per degree, and half of that as the floor.
        const double farSlope = std::fabs(term.amplitude) * 2 * std::fabs(term.factor) *
                                (term.slopeReach / term.scale) / term.scale;
        term.slopeFloor = farSlope / 2;
    }
    return term;
}

CoefficientSet coefficientsInMicrovolts(std::initializer_list<double> microvolts) {
    CoefficientSet set;
    std::size_t k = 0;
    for (double c : microvolts) {
        set.c.at(k) = c;
        set.volts[k] = 1e-6 * c;
        if (c != 0) set.used = static_cast<int>(k) + 1;
        ++k;
    }
    return set;
}

SubRange upTo(double bound, std::initializer_list<double> microvolts, PolynomialArgument argument,
              ExponentialTerm extra) {
    SubRange s;
    s.upperBound = static_cast<float>(bound);
    s.argument = argument;
    s.coefficients = coefficientsInMicrovolts(microvolts);
    // Done for every sub-range; one without a term has amplitude 0 and comes back unchanged.
    s.extra = withNegligibleReach(extra);
    return s;
}

SubRange above(std::initializer_list<double> microvolts, PolynomialArgument argument,
               ExponentialTerm extra) {
    return upTo(noFurtherSubRange, microvolts, argument, extra);
}

ThermocoupleType row(int partNumber, double low, double high,
                     std::initializer_list<SubRange> subRanges) {
    // The index is not checked, so the caller must keep to that span; part 4 reads entry 3, type
    // K.
    const TypeTexts& texts = typeTexts[partNumber - 1]; // parts 1 to 8
    ThermocoupleType type;
    type.partNumber = partNumber;
    type.letter = texts.letter;
    type.alloys = texts.alloys;
    type.lowLimit = static_cast<float>(low);
    type.highLimit = static_cast<float>(high);
    std::size_t s = 0;
    for (const SubRange& subRange : subRanges) type.subRanges.at(s++) = subRange;
    return type;
}

} // namespace voltex
