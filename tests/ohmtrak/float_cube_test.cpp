// The cube of a float against std::pow(t, 3) on many millions of floats: pow gives the nearest
// double or a neighbour, and the exact remainder's test lets through only pow's own cube. Then
// the float forms of the equation and its slope against the double forms, to the bit, for
// every coefficient set.
#include "ohmtrak/callendar_van_dusen.h"
#include "ohmtrak/coefficient_sets.h"
#include "ohmtrak/float_cube.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace ohmtrak {
namespace {

std::uint64_t bitsOf(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// The same bits, or both not a number.
bool sameResult(double a, double b) {
    return bitsOf(a) == bitsOf(b) || (std::isnan(a) && std::isnan(b));
}

// Evenly over the set's range and past it, every float of one binade, the denormals, and
// random bit patterns of every exponent (a fixed seed: the same in every run).
std::vector<float> temperatures() {
    std::vector<float> values;
    constexpr int spread = 8'000'000;
    for (int i = 0; i < spread; ++i)
        values.push_back(-300.0f + 1500.0f * static_cast<float>(i) / (spread - 1));
    for (float t = -128.0f; t > -256.0f; t = std::nextafter(t, -256.0f)) values.push_back(t);
    const float tiny = std::numeric_limits<float>::denorm_min();
    for (std::uint32_t k = 1; k < (1u << 23); k += 7) {
        values.push_back(-tiny * static_cast<float>(k));
        values.push_back(tiny * static_cast<float>(k));
    }
    std::mt19937 bits(20261224);
    for (int i = 0; i < 4'000'000; ++i)
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits())));
    for (float v : {0.0f, -0.0f, std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::min()}) {
        values.push_back(v);
        values.push_back(-v);
    }
    values.push_back(std::numeric_limits<float>::quiet_NaN());
    return values;
}

const std::vector<float>& inputs() {
    static const std::vector<float> values = temperatures();
    return values;
}

// pow gives the double nearest the cube or one of its two neighbours.
TEST(FloatCube, PowIsTheNearestCubeOrANeighbour) {
    int wrong = 0;
    for (float t : inputs()) {
        if (!std::isfinite(t)) continue;
        const double x = t;
        const std::uint64_t nearest = bitsOf((x * x) * x);
        const std::uint64_t pow = bitsOf(std::pow(x, 3));
        if (pow != nearest && pow != nearest + 1 && pow != nearest - 1 && ++wrong <= 3)
            ADD_FAILURE() << t << ": pow " << std::pow(x, 3) << ", nearest " << (x * x) * x;
    }
    EXPECT_EQ(wrong, 0);
}

// With f(c) = c no two candidates agree, so every value takes the exact remainder's test, and
// what it lets through without std::pow must be pow's own cube.
TEST(FloatCube, TheRemainderTestLetsThroughOnlyPowsCube) {
    int wrong = 0;
    for (float t : inputs()) {
        const double cube = withCubeOf(t, [](double c) { return c; });
        const double pow = std::pow(static_cast<double>(t), 3);
        if (!sameResult(cube, pow) && ++wrong <= 3)
            ADD_FAILURE() << t << ": " << cube << " vs pow " << pow;
    }
    EXPECT_EQ(wrong, 0);
}

// A result too coarse to see the cube's last bits needs no pow; one that sees them all does.
TEST(FloatCube, ZeroInfinitiesAndPowersOfTwo) {
    const float values[] = {0.0f,
                            -0.0f,
                            -2.0f,
                            -1.0f,
                            std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (float t : values) {
        const double pow = std::pow(static_cast<double>(t), 3);
        EXPECT_TRUE(sameResult(withCubeOf(t, [](double c) { return c; }), pow)) << t;
        EXPECT_TRUE(
            sameResult(withCubeOf(t, [](double c) { return 1 + 0x1p-60 * c; }), 1 + 0x1p-60 * pow))
            << t;
    }
}

TEST(FloatCube, FloatFormsOfTheEquationHaveTheBitsOfTheDoubleForms) {
    for (const CoefficientSet& set : coefficientSets()) {
        const CvdCoefficients& k = set.values;
        int differing = 0;
        for (std::size_t i = 0; i < inputs().size(); i += 3) {
            const float t = inputs()[i];
            const bool same = sameResult(floatResistanceRatio(k, t), resistanceRatio(k, t)) &&
                              sameResult(floatRatioSlope(k, t), ratioSlope(k, double{t}));
            if (!same && ++differing <= 3) ADD_FAILURE() << set.name << " at " << t;
        }
        EXPECT_EQ(differing, 0) << set.name;
    }
}

} // namespace
} // namespace ohmtrak
