#pragma once
// The reference table and a type by its letter, for the maths tests.
#include "voltex/reference_data.h"

#include <stdexcept>

namespace voltex::test {

inline const ThermocoupleTypes& loadedTypes() {
    return ipts68Types();
}

inline const ThermocoupleType& type(char letter) {
    for (const ThermocoupleType& t : loadedTypes())
        if (t.letter[0] == letter) return t;
    throw std::invalid_argument("no such type");
}

} // namespace voltex::test
