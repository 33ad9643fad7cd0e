// Both reference functions give the same bits as their plain evaluation, written out below as
// loops over the row: on a dense spread over and past every type's range, on every float next
// to each bound, limit and the point where the exponential term is left out, on the extremes of
// the float range, and on random bit patterns of every exponent.
#include "voltex/exact_emf.h"
#include "voltex/reference_data.h"
#include "voltex/reference_function.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace voltex {
namespace {

// Adds the terms from the constant upward, making each power from the one before. This order of
// rounding is part of the expected result: the nested form in plainExactWithSlope is equal in
// algebra but can differ in the last bits.
double plainPolynomial(const CoefficientSet& set, double x) {
    double e = 0;
    double power = 1;
    for (int k = 0; k < set.used; ++k) {
        e = e + set.volts[k] * power;
        power *= x;
    }
    return e;
}

// Holding the exponent within -88 to 88 keeps std::exp finite and above zero, so even far from the
// centre about 6e-39 of the amplitude is still added. A NaN fails both comparisons and passes
// through.
double plainExponential(const ExponentialTerm& term, double t) {
    const double ratio = (t - term.centre) / term.scale;
    double a = term.factor * (ratio * ratio);
    if (a > 88) a = 88;
    if (a < -88) a = -88;
    return std::exp(a) * term.amplitude;
}

double plainIpts68(const ThermocoupleType& type, float t) {
    // Starts at the last sub-range and works down, so the lowest one whose bound is at or above t
    // wins: a temperature on a bound belongs to the sub-range beneath it. NaN fails each
    // comparison and stays in the fourth.
    int j = 4;
    for (int s = 3; s >= 1; --s)
        if (type.subRanges[s - 1].upperBound >= t) j = s;
    const SubRange& range = type.subRanges[j - 1];
    // x is a float, so the double quotient is rounded once more before the polynomial sees it.
    // Holding it as a double would change the low bits of the EMF.
    float x = t;
    if (range.argument.shift != 0 || range.argument.scale != 1)
        x = static_cast<float>((static_cast<double>(t) - range.argument.shift) /
                               range.argument.scale);
    double e = plainPolynomial(range.coefficients, x);
    // The exponential takes the temperature itself, not the shifted and scaled x.
    if (range.extra.amplitude != 0) e = e + plainExponential(range.extra, t);
    return e;
}

// The EMF and its slope by the textbook derivative of each part, with no part left out.
EmfAndSlope plainExactWithSlope(const ThermocoupleType& type, double t) {
    const SubRange* range = &type.subRanges[subRangeCount - 1];
    for (int s = subRangeCount - 2; s >= 0; --s)
        if (type.subRanges[s].upperBound >= t) range = &type.subRanges[s];
    EmfAndSlope r;
    const double x = (t - range->argument.shift) / range->argument.scale;
    // The slope is updated first because it needs the EMF of the step before. With coefficients 5,
    // 3, 2 at x = 10 the EMF runs 2, 23, 235 and the slope 0, 2, 43, which is 3 + 2 * 2 * 10.
    for (int k = range->coefficients.used - 1; k >= 0; --k) {
        r.slope = r.slope * x + r.emf;
        r.emf = r.emf * x + range->coefficients.volts[k];
    }
    // The loop gives the slope per unit of x; dividing by the scale makes it per degree.
    r.slope /= range->argument.scale;
    const ExponentialTerm& term = range->extra;
    if (term.amplitude != 0) {
        const double u = (t - term.centre) / term.scale;
        const double a = std::clamp(term.factor * (u * u), -88.0, 88.0);
        const double value = term.amplitude * std::exp(a);
        r.emf += value;
        // A clamped exponent no longer changes with t, so there the term adds to the EMF but
        // nothing to the slope.
        if (std::fabs(a) < 88)
            r.slope += value * 2 * term.factor * (t - term.centre) / (term.scale * term.scale);
    }
    return r;
}

double plainExact(const ThermocoupleType& type, double t) {
    return plainExactWithSlope(type, t).emf;
}

// The mark itself goes in twice, then each - 1 floats on either side: 4 gives eight values.
// Because up and down alternate, entries next to each other straddle the mark, which forEachPair
// turns into pairs across a bound.
void addNeighbours(std::vector<float>& values, float around, int each) {
    float up = around;
    float down = around;
    for (int i = 0; i < each; ++i) {
        values.push_back(up);
        values.push_back(down);
        up = std::nextafter(up, std::numeric_limits<float>::infinity());
        down = std::nextafter(down, -std::numeric_limits<float>::infinity());
    }
}

std::vector<float> inputsFor(const ThermocoupleType& type) {
    constexpr int spread = 1'000'000;
    constexpr int neighbours = 2048;
    constexpr int randomPatterns = 300'000;
    std::vector<float> values;
    const float width = type.highLimit - type.lowLimit;
    // With limits 0 and 1000 the spread runs from -300 to 1300, three tenths of the range past
    // either end.
    const float low = type.lowLimit - 0.3F * width;
    for (int i = 0; i < spread; ++i)
        values.push_back(low + 1.6F * width * static_cast<float>(i) / (spread - 1));
    std::vector<float> marks = {type.lowLimit, type.highLimit, 0.0F};
    for (const SubRange& range : type.subRanges) {
        if (range.upperBound != noFurtherSubRange) marks.push_back(range.upperBound);
        // A cut computed in double can fall between two floats and round to either side of itself;
        // the neighbours cover both. An infinite reach gives infinite marks, which only add values
        // at the ends of the float range.
        if (range.extra.amplitude != 0) {
            marks.push_back(static_cast<float>(range.extra.centre + range.extra.reach));
            marks.push_back(static_cast<float>(range.extra.centre - range.extra.reach));
            marks.push_back(static_cast<float>(range.extra.centre + range.extra.slopeReach));
            marks.push_back(static_cast<float>(range.extra.centre - range.extra.slopeReach));
        }
    }
    for (float mark : marks) addNeighbours(values, mark, neighbours);
    const float big = std::numeric_limits<float>::max();
    for (float v :
         {noFurtherSubRange, 1e13F, 1e20F, 1e30F, big, std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(), 1e-30F})
        for (float sign : {1.0F, -1.0F}) addNeighbours(values, sign * v, 4);
    std::mt19937 bits(20261223); // a fixed seed: the same patterns in every run
    for (int i = 0; i < randomPatterns; ++i)
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits())));
    values.push_back(std::numeric_limits<float>::quiet_NaN());
    return values;
}

// The same bits, or both not a number (whose payload no result shows).
bool sameResult(double got, double want) {
    if (std::isnan(got) || std::isnan(want)) return std::isnan(got) && std::isnan(want);
    // Comparing bits tells -0.0 from 0.0, which == would call equal.
    return std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want);
}

template <typename Fast, typename Plain>
void expectSameBits(const ThermocoupleTypes& table, Fast fast, Plain plain) {
    for (const ThermocoupleType& type : table) {
        int differing = 0;
        for (float t : inputsFor(type)) {
            const double got = fast(type, t);
            const double want = plain(type, t);
            // The increment counts each difference while only the first three are printed, so a
            // broad failure stays readable and the final check still shows the full count.
            if (!sameResult(got, want) && ++differing <= 3)
                ADD_FAILURE() << type.letter << " at " << t << ": " << got << " vs " << want;
        }
        EXPECT_EQ(differing, 0) << type.letter;
    }
}

TEST(FunctionBits, Ipts68IsItsPlainEvaluationToTheBit) {
    expectSameBits(ipts68Types(), emfFromTemperature, plainIpts68);
}

TEST(FunctionBits, Its90IsItsPlainEvaluationToTheBit) {
    expectSameBits(
        its90Types(), [](const ThermocoupleType& type, float t) { return exactEmf(type, t); },
        plainExact);
    // Between floats too, where the term is left out.
    const ThermocoupleType& k = its90Types()[3];
    for (double t = 600; t < 1400; t += 0.000731)
        ASSERT_TRUE(sameResult(exactEmf(k, t), plainExact(k, t))) << t;
}

TEST(FunctionBits, Its90WithSlopeIsItsPlainEvaluationToTheBit) {
    const auto emf = [](const ThermocoupleType& type, double t) {
        return exactEmfAndSlope(type, t).emf;
    };
    const auto slope = [](const ThermocoupleType& type, double t) {
        return exactEmfAndSlope(type, t).slope;
    };
    const auto plainEmf = [](const ThermocoupleType& type, double t) {
        return plainExactWithSlope(type, t).emf;
    };
    const auto plainSlope = [](const ThermocoupleType& type, double t) {
        return plainExactWithSlope(type, t).slope;
    };
    expectSameBits(its90Types(), emf, plainEmf);
    expectSameBits(its90Types(), slope, plainSlope);
    // Between floats, and on every double next to where each part of the term is left out.
    const ThermocoupleType& k = its90Types()[3];
    for (double t = 600; t < 1400; t += 0.000731) {
        ASSERT_TRUE(sameResult(emf(k, t), plainEmf(k, t))) << t;
        ASSERT_TRUE(sameResult(slope(k, t), plainSlope(k, t))) << t;
    }
    const ExponentialTerm& term = k.subRanges[1].extra;
    for (double cut : {term.centre + term.reach, term.centre + term.slopeReach}) {
        double up = cut;
        double down = cut;
        // Near 690 degrees doubles lie about 1.1e-13 apart, so 4096 steps each way reach some
        // 5e-10 degrees from the cut. The 2000 and 0 given to nextafter only set the direction.
        for (int i = 0; i < 4096; ++i) {
            for (double t : {up, down}) {
                ASSERT_TRUE(sameResult(emf(k, t), plainEmf(k, t))) << t;
                ASSERT_TRUE(sameResult(slope(k, t), plainSlope(k, t))) << t;
            }
            up = std::nextafter(up, 2000.0);
            down = std::nextafter(down, 0.0);
        }
    }
}

// Each input beside its neighbour in the list and beside one far away in it: pairs in one
// sub-range and pairs across sub-ranges, the limits and values that are no number.
template <typename Pair> void forEachPair(const std::vector<float>& inputs, Pair pair) {
    // With 10 inputs far is 4, so input 7 is paired with input 1 after wrapping round. Testing i +
    // 1 against the size, not i against size - 1, keeps an empty list from wrapping the unsigned
    // count.
    const std::size_t far = inputs.size() / 3 + 1;
    for (std::size_t i = 0; i + 1 < inputs.size(); ++i) {
        pair(inputs[i], inputs[i + 1]);
        pair(inputs[i], inputs[(i + far) % inputs.size()]);
    }
}

TEST(FunctionBits, Ipts68InPairsIsItsPlainEvaluationToTheBit) {
    for (const ThermocoupleType& type : ipts68Types()) {
        int differing = 0;
        forEachPair(inputsFor(type), [&](float t0, float t1) {
            const shell::DoublePair e = emfsFromTemperatures(type, shell::DoublePair{t0, t1});
            // Each half is checked against the plain value of its own input, so swapped halves, or
            // one half using the other's sub-range, would show.
            for (const auto& [got, t] : {std::pair{e[0], t0}, std::pair{e[1], t1}})
                if (!sameResult(got, plainIpts68(type, t)) && ++differing <= 3)
                    ADD_FAILURE() << type.letter << " at " << t0 << ", " << t1;
        });
        EXPECT_EQ(differing, 0) << type.letter;
    }
}

TEST(FunctionBits, WithSlopeInPairsIsItsPlainEvaluationToTheBit) {
    // The IPTS-68 table is held to plainExactWithSlope here, which keeps x in double, so these
    // EMFs need not match plainIpts68 to the bit.
    for (const ThermocoupleTypes* table : {&ipts68Types(), &its90Types()}) {
        for (const ThermocoupleType& type : *table) {
            int differing = 0;
            forEachPair(inputsFor(type), [&](float t0, float t1) {
                EmfAndSlope r0;
                EmfAndSlope r1;
                exactEmfsAndSlopes(type, t0, t1, r0, r1);
                for (const auto& [got, t] : {std::pair{r0, t0}, std::pair{r1, t1}}) {
                    const EmfAndSlope want = plainExactWithSlope(type, t);
                    if ((!sameResult(got.emf, want.emf) || !sameResult(got.slope, want.slope)) &&
                        ++differing <= 3)
                        ADD_FAILURE() << type.letter << " at " << t0 << ", " << t1;
                }
            });
            EXPECT_EQ(differing, 0) << type.letter;
        }
    }
}

// Only a term that falls off with distance is ever left out, and only far from its centre.
TEST(FunctionBits, OnlyATermThatFallsOffHasAReach) {
    struct Case {
        ExponentialTerm term;
        bool reaches;
    };
    // A negative factor makes the term fall off with distance. A positive one makes it grow, a
    // zero factor keeps it constant, and a zero amplitude leaves nothing to cut.
    const Case cases[] = {
        {{0.000125, -0.5, 127, 65}, true}, {{1.185976e-4, -1.183432e-4, 126.9686, 1}, true},
        {{0.000125, 0.5, 127, 65}, false}, {{0.000125, 0, 127, 65}, false},
        {{0, -0.5, 127, 65}, false},
    };
    for (const Case& c : cases) {
        const ExponentialTerm t = withNegligibleReach(c.term);
        EXPECT_EQ(std::isfinite(t.reach), c.reaches) << c.term.factor << " " << c.term.amplitude;
        if (!c.reaches) continue;
        // In the first case the two bounds put the reach between about 562 and 573 degrees. Half a
        // last-place unit of a sum of at least sumFloor is no less than 2^-52 of the amplitude, so
        // adding a term under 2^-54 of it changes no bit. The lower bound keeps the cut from lying
        // further out than needed.
        const double atReach = plainExponential(t, t.centre + t.reach);
        EXPECT_LT(std::fabs(atReach), std::fabs(t.amplitude) * 0x1p-54);
        EXPECT_GT(std::fabs(atReach), std::fabs(t.amplitude) * 0x1p-56);
        EXPECT_EQ(t.sumFloor, 4 * std::fabs(t.amplitude));
        // The slope of the term carries an extra factor of the distance, so it dies away later
        // than the term itself and needs the larger slopeReach.
        const double slopeAtReach =
            std::fabs(plainExponential(t, t.centre + t.slopeReach) * 2 * t.factor * t.slopeReach) /
            (t.scale * t.scale);
        EXPECT_LT(slopeAtReach, t.slopeFloor * 0x1p-55);
        EXPECT_GT(t.slopeReach, t.reach);
    }
    // Type K is left out from about 690 degrees under both standards.
    EXPECT_NEAR(ipts68Types()[3].subRanges[1].extra.centre +
                    ipts68Types()[3].subRanges[1].extra.reach,
                690, 1);
}

} // namespace
} // namespace voltex
