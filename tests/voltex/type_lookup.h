#pragma once
// The loaded reference tables and a type by its letter, for the maths tests.
#include "voltex/reference_data.h"

#include <stdexcept>

namespace voltex::test {

inline const ThermocoupleTypes& loadedTypes() {
    static const ThermocoupleTypes types = loadReferenceTables();
    return types;
}

inline const ThermocoupleType& type(char letter) {
    for (const ThermocoupleType& t : loadedTypes())
        if (t.letter[0] == letter) return t;
    throw std::invalid_argument("no such type");
}

} // namespace voltex::test
