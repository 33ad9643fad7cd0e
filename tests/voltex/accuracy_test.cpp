// For every type, EMFs across the range agree with an independent long double evaluation of
// the reference polynomials (from the coefficients as the reference data writes them) to the
// last digit the display shows, and each EMF converts back to its temperature to 0.01 degree.
#include "voltex/inverse.h"
#include "voltex/reference_data.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace voltex {
namespace {

// Reference coefficients are kept as text, summed in long double by referenceEmf and set against
// the results of the voltex functions. Both tests get their temperatures from forEachPoint, which
// pairs each reference with the library's type of the same letter. The first compares EMFs as
// displayed digits; the second sends the library's own EMF back through temperatureFromEmf,
// leaving out the temperatures that invertible rejects.
struct Polynomial {
    float upTo;                       // inclusive upper bound of the sub-range, degrees
    long double shift = 0, scale = 1; // argument (t - shift) / scale
    std::vector<const char*> c;       // microvolts, "d" introduces the power of ten
};

// The pieces must stand in ascending order of upTo, because referenceEmf takes the first one whose
// bound is not below t.
struct Reference {
    char letter;
    float low, high;
    std::vector<Polynomial> pieces;
    // Set for type K alone, whose EMF above 0 degrees has an exponential term besides the
    // polynomial.
    bool kExtra = false;
};

// strtold does not know "d" as an exponent mark and would stop there, reading "1.251977d-2" as
// 1.251977; with 'e' it reads 0.01251977.
long double parse(const char* text) {
    std::string s(text);
    for (char& ch : s)
        if (ch == 'd') ch = 'e';
    return std::strtold(s.c_str(), nullptr);
}

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. A bound of 1e9F leaves the last piece open at the top. Where shift and scale are
// 1365 and 300, the argument is 0 at 1365 degrees, and the first coefficient alone is the EMF
// there: 13943.439 microvolts for S.
const std::vector<Reference>& references() {
    static const std::vector<Reference> r = {
        {'S',
         -50,
         1767.6F,
         {{630.74F,
           0,
           1,
           {"0", "5.399578", "1.251977d-2", "-2.244822d-5", "2.845216d-8", "-2.244058d-11",
            "8.505417d-15"}},
          {1064.43F, 0, 1, {"-298.245", "8.237553", "1.645391d-3"}},
          {1665, 1365, 300, {"13943.439", "3639.869", "-5.028", "-42.451"}},
          {1e9F, 1715, 50, {"18113.083", "567.954", "-12.112", "-2.812"}}}},
        {'R',
         -50,
         1767.6F,
         {{630.74F,
           0,
           1,
           {"0", "5.289139", "1.391111d-2", "-2.400524d-5", "3.620141d-8", "-4.464502d-11",
            "3.849769d-14", "-1.537264d-17"}},
          {1064.43F, 0, 1, {"-264.180", "8.046868", "2.989229d-3", "-2.687606d-7"}},
          {1665, 1365, 300, {"15540.414", "4235.777", "14.693", "-52.214"}},
          {1e9F, 1715, 50, {"20416.695", "668.509", "-12.301", "-2.786"}}}},
        {'J',
         -210,
         1200,
         {{760,
           0,
           1,
           {"0", "5.0372753027d1", "3.0425491284d-2", "-8.5669750464d-5", "1.3348825735d-7",
            "-1.7022405966d-10", "1.9416091001d-13", "-9.6391844859d-17"}},
          {1e9F,
           0,
           1,
           {"2.9721751778d5", "-1.5059632873d3", "3.2051064215", "-3.2210174230d-3",
            "1.5949968788d-6", "-3.1239801752d-10"}}}},
        {'K',
         -270,
         1372,
         {{0,
           0,
           1,
           {"0", "3.9475433139d1", "2.7465251138d-2", "-1.6565406716d-4", "-1.5190912392d-6",
            "-2.4581670924d-8", "-2.4757917816d-10", "-1.5585276173d-12", "-5.9729921255d-15",
            "-1.2688801216d-17", "-1.1382797374d-20"}},
          {1e9F,
           0,
           1,
           {"-1.8533063273d1", "3.8918344612d1", "1.6645154356d-2", "-7.8702374448d-5",
            "2.2835785557d-7", "-3.5700231258d-10", "2.9932909136d-13", "-1.2849848798d-16",
            "2.2239974336d-20"}}},
         true},
        {'T',
         -270,
         400,
         {{0,
           0,
           1,
           {"0", "3.8740773840d1", "4.4123932482d-2", "1.1405238498d-4", "1.9974406568d-5",
            "9.0445401187d-7", "2.2766018504d-8", "3.6247409380d-10", "3.8648924201d-12",
            "2.8298678519d-14", "1.4281383349d-16", "4.8833254364d-19", "1.0803474683d-21",
            "1.3949291026d-24", "7.9795893156d-28"}},
          {1e9F,
           0,
           1,
           {"0", "3.8740773840d1", "3.3190198092d-2", "2.0714183645d-4", "-2.1945834823d-6",
            "1.1031900550d-8", "-3.0927581898d-11", "4.5653337165d-14", "-2.7616878040d-17"}}}},
        {'E',
         -270,
         1000,
         {{0,
           0,
           1,
           {"0", "5.8695857799d1", "5.1667517705d-2", "-4.4652683347d-4", "-1.7346270905d-5",
            "-4.8719368427d-7", "-8.8896550447d-9", "-1.0930767375d-10", "-9.1784535039d-13",
            "-5.2575158521d-15", "-2.0169601996d-17", "-4.9502138782d-20", "-7.0177980633d-23",
            "-4.3671808488d-26"}},
          {1e9F,
           0,
           1,
           {"0", "5.8695857799d1", "4.3110945462d-2", "5.7220358202d-5", "-5.4020668085d-7",
            "1.5425922111d-9", "-2.4850089136d-12", "2.3389721459d-15", "-1.1946296815d-18",
            "2.5561127497d-22"}}}},
        {'B',
         0,
         1820,
         {{1e9F,
           0,
           1,
           {"0", "-2.4674601620d-1", "5.9102111169d-3", "-1.4307123430d-6", "2.1509149750d-9",
            "-3.1757800720d-12", "2.4010367459d-15", "-9.0928148159d-19", "1.3299505137d-22"}}}},
        {'N',
         -270,
         1300,
         {{0,
           0,
           1,
           {"0", "2.6153540164d1", "1.0933114132d-2", "-9.3917128470d-5", "-5.3592739285d-8",
            "-2.7406835184d-9", "-2.3370710645d-11", "-7.8250681060d-14", "-9.5885491371d-17"}},
          {1e9F,
           0,
           1,
           {"0", "2.5897798582d1", "1.6656127713d-2", "3.1234962101d-5", "-1.7248130773d-7",
            "3.6526665920d-10", "-4.4390833504d-13", "3.1553382729d-16", "-1.2150879468d-19",
            "1.9557197559d-23"}}}},
    };
    return r;
}

// Volts, in long double, straight from the polynomial texts.
long double referenceEmf(const Reference& ref, float t) {
    const Polynomial* piece = &ref.pieces.back();
    for (const Polynomial& p : ref.pieces)
        if (t <= p.upTo) {
            piece = &p;
            break;
        }
    // Widening t first keeps the subtraction and division in long double. For S at 1515 degrees
    // this gives (1515 - 1365) / 300 = 0.5.
    const long double x = (static_cast<long double>(t) - piece->shift) / piece->scale;
    long double sum = 0;
    // Horner's scheme, from the highest power down. The test k-- > 0 compares before it
    // decrements, so with three coefficients k takes 2, 1 and 0 and the unsigned index is never
    // used after wrapping.
    for (std::size_t k = piece->c.size(); k-- > 0;) sum = sum * x + parse(piece->c[k]);
    if (ref.kExtra && t > 0) {
        // A bell centred on 127 degrees: there the exponent is 0 and the full 125 microvolts are
        // added, while at 192 it is -0.5 and adds about 75.8. The floor of -88 is reached far from
        // the centre, where the term is too small to matter.
        const long double a = std::max(-88.0L, -0.5L * std::pow((t - 127.0L) / 65, 2));
        sum += 125 * std::exp(a);
    }
    return sum * 1e-6L;
}

// The mantissa's three shown decimals, counted in the engineering prefix of the reference.
long long shownDigits(long double volts, int power) {
    // Counting in thousandths of the prefixed unit turns the comparison into one of whole numbers:
    // 0.004096 volts with power -3 gives 4096.
    return std::llround(volts / std::pow(10.0L, power) * 1000);
}

int prefixPower(long double volts) {
    // Zero has no logarithm, so it is counted in plain volts.
    if (volts == 0) return 0;
    // Both floors round towards minus infinity, which keeps the mantissa at 1 or more: 0.05 volts
    // has exponent -2, and -2 / 3 goes down to -1, giving -3, so it is shown as 50 millivolts.
    return 3 * static_cast<int>(std::floor(std::floor(std::log10(std::fabs(volts))) / 3));
}

// Inside the range, away from the stretches where the fixed-slope iteration cannot converge.
bool invertible(char letter, float t) {
    // The curve of B first falls and then rises, turning near 21 degrees, so a small EMF there can
    // belong to two temperatures.
    if (letter == 'B') return t >= 150;
    return t > -245;
}

// The number of steps, not of points: the loop includes both ends and so visits 25 temperatures.
constexpr int pointsPerType = 24;

// Calls check(reference, type, t) at evenly spread whole-degree temperatures of every type.
template <typename Check> void forEachPoint(Check check) {
    const ThermocoupleTypes& types = ipts68Types();
    for (const Reference& ref : references()) {
        // The letter's position is used as the index into ipts68Types, so this string must follow
        // the order of that table and contain every letter of the references: K is found at 3.
        const ThermocoupleType& type = types[std::string("SRJKTEBN").find(ref.letter)];
        // For K the step is 1642 / 24, about 68.4 degrees, so the second point is -201.6, rounded
        // to -202.
        for (int i = 0; i <= pointsPerType; ++i)
            check(ref, type, std::round(ref.low + (ref.high - ref.low) * i / pointsPerType));
    }
}

TEST(Accuracy, EmfsMatchAnIndependentEvaluationToTheShownDigit) {
    forEachPoint([](const Reference& ref, const ThermocoupleType& type, float t) {
        const long double expected = referenceEmf(ref, t);
        // The power comes from the expected value and serves both sides; separate powers would
        // count two nearly equal EMFs in different units if they fell on either side of a prefix
        // boundary.
        const int power = prefixPower(expected);
        EXPECT_EQ(shownDigits(emfFromTemperature(type, t), power), shownDigits(expected, power))
            << ref.letter << " at " << t << ": " << static_cast<double>(expected);
    });
}

TEST(Accuracy, EachEmfConvertsBackToItsTemperature) {
    forEachPoint([](const Reference& ref, const ThermocoupleType& type, float t) {
        // This return leaves only the lambda, so one point is skipped and the loop goes on.
        if (!invertible(ref.letter, t)) return;
        const InverseResult r =
            temperatureFromEmf(type, emfLimits(type), emfFromTemperature(type, t));
        // A failure here likewise ends just this point, before r.t is compared.
        ASSERT_TRUE(r.converged) << ref.letter << " at " << t;
        // The temperatures are whole degrees, so 25 becomes 2500 and r.t has to lie within about
        // 0.005 of it.
        EXPECT_EQ(std::llround(r.t * 100.0), std::llround(t * 100.0))
            << ref.letter << " at " << t << " gave " << r.t;
    });
}

} // namespace
} // namespace voltex
