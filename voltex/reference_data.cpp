#include "voltex/reference_data.h"

namespace voltex {

namespace {

// Coefficients in microvolts, [type - 1][subRange - 1][k]; what is not written is 0.
constexpr double coefficients[typeCount][subRangeCount][coefficientCount] = {
    // S: platinum - 10% rhodium / platinum
    {{0, 5.399578, 1.251977e-2, -2.244822e-5, 2.845216e-8, -2.244058e-11, 8.505417e-15},
     {-298.245, 8.237553, 1.645391e-3},
     {13943.439, 3639.869, -5.028, -42.451},
     {18113.083, 567.954, -12.112, -2.812}},
    // R: platinum - 13% rhodium / platinum
    {{0, 5.289139, 1.391111e-2, -2.400524e-5, 3.620141e-8, -4.464502e-11, 3.849769e-14,
      -1.537264e-17},
     {-264.180, 8.046868, 2.989229e-3, -2.687606e-7},
     {15540.414, 4235.777, 14.693, -52.214},
     {20416.695, 668.509, -12.301, -2.786}},
    // J: iron / copper - nickel
    {{0, 5.0372753027e1, 3.0425491284e-2, -8.5669750464e-5, 1.3348825735e-7, -1.7022405966e-10,
      1.9416091001e-13, -9.6391844859e-17},
     {2.9721751778e5, -1.5059632873e3, 3.2051064215, -3.2210174230e-3, 1.5949968788e-6,
      -3.1239801752e-10}},
    // K: nickel - chromium / nickel - aluminium
    {{0, 3.9475433139e1, 2.7465251138e-2, -1.6565406716e-4, -1.5190912392e-6, -2.4581670924e-8,
      -2.4757917816e-10, -1.5585276173e-12, -5.9729921255e-15, -1.2688801216e-17,
      -1.1382797374e-20},
     {-1.8533063273e1, 3.8918344612e1, 1.6645154356e-2, -7.8702374448e-5, 2.2835785557e-7,
      -3.5700231258e-10, 2.9932909136e-13, -1.2849848798e-16, 2.2239974336e-20}},
    // T: copper / copper - nickel
    {{0, 3.8740773840e1, 4.4123932482e-2, 1.1405238498e-4, 1.9974406568e-5, 9.0445401187e-7,
      2.2766018504e-8, 3.6247409380e-10, 3.8648924201e-12, 2.8298678519e-14, 1.4281383349e-16,
      4.8833254364e-19, 1.0803474683e-21, 1.3949291026e-24, 7.9795893156e-28},
     {0, 3.8740773840e1, 3.3190198092e-2, 2.0714183645e-4, -2.1945834823e-6, 1.1031900550e-8,
      -3.0927581898e-11, 4.5653337165e-14, -2.7616878040e-17}},
    // E: nickel - chromium / copper - nickel
    {{0, 5.8695857799e1, 5.1667517705e-2, -4.4652683347e-4, -1.7346270905e-5, -4.8719368427e-7,
      -8.8896550447e-9, -1.0930767375e-10, -9.1784535039e-13, -5.2575158521e-15, -2.0169601996e-17,
      -4.9502138782e-20, -7.0177980633e-23, -4.3671808488e-26},
     {0, 5.8695857799e1, 4.3110945462e-2, 5.7220358202e-5, -5.4020668085e-7, 1.5425922111e-9,
      -2.4850089136e-12, 2.3389721459e-15, -1.1946296815e-18, 2.5561127497e-22}},
    // B: platinum - 30% rhodium / platinum - 6% rhodium
    {{0, -2.4674601620e-1, 5.9102111169e-3, -1.4307123430e-6, 2.1509149750e-9, -3.1757800720e-12,
      2.4010367459e-15, -9.0928148159e-19, 1.3299505137e-22}},
    // N: nicrosil / nisil
    {{0, 2.6153540164e1, 1.0933114132e-2, -9.3917128470e-5, -5.3592739285e-8, -2.7406835184e-9,
      -2.3370710645e-11, -7.8250681060e-14, -9.5885491371e-17},
     {0, 2.5897798582e1, 1.6656127713e-2, 3.1234962101e-5, -1.7248130773e-7, 3.6526665920e-10,
      -4.4390833504e-13, 3.1553382729e-16, -1.2150879468e-19, 1.9557197559e-23}},
};

// Low and high limit of each type, degrees Celsius.
constexpr double limits[typeCount][2] = {{-50, 1767.6}, {-50, 1767.6}, {-210, 1200}, {-270, 1372},
                                         {-270, 400},   {-270, 1000},  {0, 1820},    {-270, 1300}};

// The upper bounds of sub-ranges 1 to 3; 9999e9 marks a sub-range that is not used.
constexpr double bounds[typeCount][3] = {{630.74, 1064.43, 1665},  {630.74, 1064.43, 1665},
                                         {760, 9999e9, 9999e9},    {0, 9999e9, 9999e9},
                                         {0, 9999e9, 9999e9},      {0, 9999e9, 9999e9},
                                         {9999e9, 9999e9, 9999e9}, {0, 9999e9, 9999e9}};

constexpr std::array<double, referenceItemCount> buildItems() {
    std::array<double, referenceItemCount> items{};
    int n = 0;
    for (const auto& type : coefficients)
        for (const auto& set : type)
            for (double c : set) items[n++] = c;
    for (const auto& limit : limits) {
        items[n++] = limit[0];
        items[n++] = limit[1];
    }
    for (const auto& typeBounds : bounds)
        for (double b : typeBounds) items[n++] = b;
    return items;
}

constexpr std::array<double, referenceItemCount> items = buildItems();

struct TypeTexts {
    const char* letter;
    const char* alloys;
};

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

CoefficientSet loadSet(int firstItem) {
    CoefficientSet set;
    for (int k = 0; k < coefficientCount; ++k) {
        set.c[k] = items[firstItem + k];
        set.volts[k] = 1e-6 * set.c[k];
        if (set.c[k] != 0) set.used = k + 1;
    }
    return set;
}

} // namespace

const std::array<double, referenceItemCount>& referenceDataItems() {
    return items;
}

ThermocoupleTypes loadReferenceTables() {
    ThermocoupleTypes types;
    for (int i = 0; i < typeCount; ++i) {
        ThermocoupleType& type = types[i];
        type.index = i + 1;
        type.letter = typeTexts[i].letter;
        type.alloys = typeTexts[i].alloys;
        for (int s = 0; s < subRangeCount; ++s)
            type.sets[s] = loadSet(60 * i + coefficientCount * s);
        type.lowLimit = static_cast<float>(items[firstLimitItem + 2 * i]);
        type.highLimit = static_cast<float>(items[firstLimitItem + 2 * i + 1]);
        for (int b = 0; b < 3; ++b)
            type.subRangeBounds[b] = static_cast<float>(items[firstBoundItem + 3 * i + b]);
    }
    return types;
}

} // namespace voltex
