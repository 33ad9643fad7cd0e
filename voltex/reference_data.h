#pragma once
// The reference tables: one row per thermocouple type, in the order S, R, J, K, T, E, B, N.
#include "voltex/thermocouple_type.h"

namespace voltex {

// The reference functions of IPTS-68 as BS 4937 gives them; limits and bounds are the nearest
// floats of the published figures.
const ThermocoupleTypes& ipts68Types();

} // namespace voltex
