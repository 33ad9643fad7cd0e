/*
 * Builds the IPTS-68 table and hands out one shared object. The helpers nest:
 * coefficientsInMicrovolts turns a list of figures into a coefficient set, upTo and above wrap
 * that set in a sub-range with its bound, and row gathers the sub-ranges with a type's texts and
 * limits. Sub-ranges must stand lowest first, because the lookup stops at the first bound that is
 * at least t. ipts68Types runs the build on its first call and afterwards returns the finished
 * table.
 */
#include "voltex/reference_data.h"

#include <cstddef>

namespace voltex {

namespace {

// Types S and R take the argument (t - 1365) / 300 and (t - 1715) / 50 in their two upper
// sub-ranges; type K adds 125 uV * e^(-0.5 * ((t - 127) / 65)^2) above 0 degrees.
constexpr PolynomialArgument aroundGoldPoint{1365, 300};
// At 1665 degrees, where two sub-ranges meet, this argument is -1 and aroundGoldPoint's is 1. Type
// S gives 17535.829 uV from either set there, so a shift or scale can't change without its
// coefficients.
constexpr PolynomialArgument nearTopOfRange{1715, 50};
// At 127 degrees the term adds its full 125 uV. Close to 0 degrees it adds about 18.533 uV, which
// cancels the c0 of -18.533 uV in type K's upper set, so the EMF passes through 0 without a jump.
constexpr ExponentialTerm typeKTerm{0.000125, -0.5, 127, 65};

SubRange upTo(double bound, std::initializer_list<double> microvolts,
              PolynomialArgument argument = {}, ExponentialTerm extra = {}) {
    SubRange s;
    // The bound is rounded to a float because t is one: a temperature of 630.74 rounds to the same
    // value, compares equal and stays in the lower sub-range.
    s.upperBound = static_cast<float>(bound);
    s.argument = argument;
    s.coefficients = coefficientsInMicrovolts(microvolts);
    s.extra = extra;
    return s;
}

// The highest sub-range a type uses: every temperature above the others falls in it.
SubRange above(std::initializer_list<double> microvolts, PolynomialArgument argument = {},
               ExponentialTerm extra = {}) {
    // The marker for an unused sub-range doubles as the open upper bound, so the search stops here
    // for any t within a type's limits and does not reach the empty entries behind it.
    return upTo(noFurtherSubRange, microvolts, argument, extra);
}

ThermocoupleType row(int index, const char* letter, const char* alloys, double low, double high,
                     std::initializer_list<SubRange> subRanges) {
    ThermocoupleType type;
    type.index = index;
    type.letter = letter;
    type.alloys = alloys;
    // Rounded like the temperatures they are compared with. selectSubRange compares strictly, so a
    // t of 1767.6 equals the limit and counts as within the range.
    type.lowLimit = static_cast<float>(low);
    type.highLimit = static_cast<float>(high);
    std::size_t s = 0;
    // The list order is kept. at() throws std::out_of_range on a fifth sub-range instead of
    // writing past the array, and entries not filled keep the unused bound and no coefficients.
    for (const SubRange& subRange : subRanges) type.subRanges.at(s++) = subRange;
    return type;
}

// Coefficients in microvolts per power of the argument, from c0.
ThermocoupleTypes buildIpts68() {
    // Type S at 1000 degrees is above 630.74 but not above 1064.43, so its second set applies with
    // t itself as the argument: -298.245 + 8237.553 + 1645.391 = 9584.699 uV.
    return {{
        row(1, "S", "platinum - 10% rhodium / platinum", -50, 1767.6,
            {upTo(630.74, {0, 5.399578, 1.251977e-2, -2.244822e-5, 2.845216e-8, -2.244058e-11,
                           8.505417e-15}),
             upTo(1064.43, {-298.245, 8.237553, 1.645391e-3}),
             upTo(1665, {13943.439, 3639.869, -5.028, -42.451}, aroundGoldPoint),
             above({18113.083, 567.954, -12.112, -2.812}, nearTopOfRange)}),
        row(2, "R", "platinum - 13% rhodium / platinum", -50, 1767.6,
            {upTo(630.74, {0, 5.289139, 1.391111e-2, -2.400524e-5, 3.620141e-8, -4.464502e-11,
                           3.849769e-14, -1.537264e-17}),
             upTo(1064.43, {-264.180, 8.046868, 2.989229e-3, -2.687606e-7}),
             upTo(1665, {15540.414, 4235.777, 14.693, -52.214}, aroundGoldPoint),
             above({20416.695, 668.509, -12.301, -2.786}, nearTopOfRange)}),
        row(3, "J", "iron / copper - nickel", -210, 1200,
            {upTo(760, {0, 5.0372753027e1, 3.0425491284e-2, -8.5669750464e-5, 1.3348825735e-7,
                        -1.7022405966e-10, 1.9416091001e-13, -9.6391844859e-17}),
             above({2.9721751778e5, -1.5059632873e3, 3.2051064215, -3.2210174230e-3,
                    1.5949968788e-6, -3.1239801752e-10})}),
        row(4, "K", "nickel - chromium / nickel - aluminium", -270, 1372,
            {upTo(0, {0, 3.9475433139e1, 2.7465251138e-2, -1.6565406716e-4, -1.5190912392e-6,
                      -2.4581670924e-8, -2.4757917816e-10, -1.5585276173e-12, -5.9729921255e-15,
                      -1.2688801216e-17, -1.1382797374e-20}),
             above({-1.8533063273e1, 3.8918344612e1, 1.6645154356e-2, -7.8702374448e-5,
                    2.2835785557e-7, -3.5700231258e-10, 2.9932909136e-13, -1.2849848798e-16,
                    2.2239974336e-20},
                   {}, typeKTerm)}),
        row(5, "T", "copper / copper - nickel", -270, 400,
            {upTo(0, {0, 3.8740773840e1, 4.4123932482e-2, 1.1405238498e-4, 1.9974406568e-5,
                      9.0445401187e-7, 2.2766018504e-8, 3.6247409380e-10, 3.8648924201e-12,
                      2.8298678519e-14, 1.4281383349e-16, 4.8833254364e-19, 1.0803474683e-21,
                      1.3949291026e-24, 7.9795893156e-28}),
             above({0, 3.8740773840e1, 3.3190198092e-2, 2.0714183645e-4, -2.1945834823e-6,
                    1.1031900550e-8, -3.0927581898e-11, 4.5653337165e-14, -2.7616878040e-17})}),
        row(6, "E", "nickel - chromium / copper - nickel", -270, 1000,
            {upTo(0, {0, 5.8695857799e1, 5.1667517705e-2, -4.4652683347e-4, -1.7346270905e-5,
                      -4.8719368427e-7, -8.8896550447e-9, -1.0930767375e-10, -9.1784535039e-13,
                      -5.2575158521e-15, -2.0169601996e-17, -4.9502138782e-20, -7.0177980633e-23,
                      -4.3671808488e-26}),
             above({0, 5.8695857799e1, 4.3110945462e-2, 5.7220358202e-5, -5.4020668085e-7,
                    1.5425922111e-9, -2.4850089136e-12, 2.3389721459e-15, -1.1946296815e-18,
                    2.5561127497e-22})}),
        row(7, "B", "platinum - 30% rhodium / platinum - 6% rhodium", 0, 1820,
            {above({0, -2.4674601620e-1, 5.9102111169e-3, -1.4307123430e-6, 2.1509149750e-9,
                    -3.1757800720e-12, 2.4010367459e-15, -9.0928148159e-19, 1.3299505137e-22})}),
        row(8, "N", "nicrosil / nisil", -270, 1300,
            {upTo(0, {0, 2.6153540164e1, 1.0933114132e-2, -9.3917128470e-5, -5.3592739285e-8,
                      -2.7406835184e-9, -2.3370710645e-11, -7.8250681060e-14, -9.5885491371e-17}),
             above({0, 2.5897798582e1, 1.6656127713e-2, 3.1234962101e-5, -1.7248130773e-7,
                    3.6526665920e-10, -4.4390833504e-13, 3.1553382729e-16, -1.2150879468e-19,
                    1.9557197559e-23})}),
    }};
}

} // namespace

CoefficientSet coefficientsInMicrovolts(std::initializer_list<double> microvolts) {
    CoefficientSet set;
    std::size_t k = 0;
    for (double c : microvolts) {
        // at() also guards the unchecked volts[k] below: a sixteenth figure throws before that
        // line is reached.
        set.c.at(k) = c;
        set.volts[k] = 1e-6 * c;
        // used ends one past the last figure that is not 0, so inner zeros count and trailing ones
        // do not: {0, 5.4, 0} gives 2. The evaluation picks the length of its sum from it.
        if (c != 0) set.used = static_cast<int>(k) + 1;
        ++k;
    }
    return set;
}

const ThermocoupleTypes& ipts68Types() {
    // A function-local static is built once, even with several threads calling, and the reference
    // stays valid until the program's static objects are destroyed.
    static const ThermocoupleTypes types = buildIpts68();
    return types;
}

} // namespace voltex
