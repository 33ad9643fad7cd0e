#pragma once
// Random inputs that can be repeated: the seed comes from TEST_SEED when it is set, else from
// the random device, and is always printed, so that a failing run can be run again as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace platform::support {

inline unsigned testSeed() {
    const char* given = std::getenv("TEST_SEED");
    const unsigned seed = given != nullptr && *given != '\0'
                              ? static_cast<unsigned>(std::strtoul(given, nullptr, 10))
                              : std::random_device{}();
    std::printf("random seed %u (TEST_SEED=%u repeats this run)\n", seed, seed);
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
    return seed;
}

} // namespace platform::support
