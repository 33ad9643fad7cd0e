#pragma once
// The thermocouple calculator's own state: the reference table in use and the selected type.
#include "voltex/reference_data.h"
#include "voltex/reference_function.h"

namespace voltex {

constexpr int startingType = 4; // type K

struct Voltex {
    const ThermocoupleTypes* table = &ipts68Types();
    int currentType = startingType; // 1..8

    const ThermocoupleTypes& types() const { return *table; }
    const ThermocoupleType& current() const { return types().at(currentType - 1); }
};

} // namespace voltex
