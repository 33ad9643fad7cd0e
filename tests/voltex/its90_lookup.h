#pragma once
// An ITS-90 type by its letter, and its inverse built once, for the maths tests.
#include "voltex/exact_inverse.h"
#include "voltex/reference_data.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace voltex::test {

// The row of a type in the table, counting from 0.
inline std::size_t its90Row(char letter) {
    const ThermocoupleTypes& types = its90Types();
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i].letter[0] == letter) return i;
    throw std::invalid_argument("no such type");
}

inline const ThermocoupleType& its90(char letter) {
    return its90Types().at(its90Row(letter));
}

inline const ExactInverse& its90Inverse(char letter) {
    static const std::vector<ExactInverse> all = [] {
        std::vector<ExactInverse> v;
        for (const ThermocoupleType& t : its90Types()) v.emplace_back(t);
        return v;
    }();
    return all.at(its90Row(letter));
}

// The eight letters as parameters of a test suite, named "typeK" and so on.
inline auto eightTypes() {
    return ::testing::Values('S', 'R', 'J', 'K', 'T', 'E', 'B', 'N');
}
inline std::string typeCaseName(const ::testing::TestParamInfo<char>& param) {
    return std::string("type") + param.param;
}

} // namespace voltex::test
