#pragma once
// The reference tables: one row per thermocouple type, in the order S, R, J, K, T, E, B, N.
#include "voltex/thermocouple_type.h"

namespace voltex {

// The reference functions of IPTS-68 as BS 4937 gives them; limits and bounds are the nearest
// floats of the published figures.
const ThermocoupleTypes& ipts68Types();

// The reference functions of ITS-90 as IEC 60584-1:2013 gives them (the same functions as NIST's
// tables), for the same types in the same order.
const ThermocoupleTypes& its90Types();

} // namespace voltex
