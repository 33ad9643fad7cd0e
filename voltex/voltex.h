#pragma once
// The thermocouple calculator's own state: the reference tables, the selected type and the EMF
// at its limits as the last heading computed them.
#include "voltex/reference_data.h"
#include "voltex/reference_function.h"

namespace voltex {

constexpr int startingType = 4; // type K

struct Voltex {
    ThermocoupleTypes types = loadReferenceTables();
    int currentType = startingType; // 1..8
    EmfLimits emfAtLimits;          // of currentType, set by every calculation heading

    const ThermocoupleType& current() const { return types.at(currentType - 1); }
};

} // namespace voltex
