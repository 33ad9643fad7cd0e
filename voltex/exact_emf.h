#pragma once
// A row's reference function evaluated wholly in double precision, with its slope: what the
// ITS-90 conversions, the exact inverse and the reference-junction compensation are built on.
// Outside the type's limits the nearest sub-range's polynomial is extended.
#include "voltex/thermocouple_type.h"

namespace voltex {

struct EmfAndSlope {
    double emf = 0;   // volts
    double slope = 0; // volts per degree
};

// The sub-range of t: the first whose upper bound is at least t (a bound belongs to the lower
// sub-range), else the last.
const SubRange& exactSubRange(const ThermocoupleType& type, double t);

double exactEmf(const ThermocoupleType& type, double t);
EmfAndSlope exactEmfAndSlope(const ThermocoupleType& type, double t);
// exactEmfAndSlope at t0 and t1, to the bit: where both lie in one sub-range its polynomial is
// summed for the two at once.
void exactEmfsAndSlopes(const ThermocoupleType& type, double t0, double t1, EmfAndSlope& r0,
                        EmfAndSlope& r1);

} // namespace voltex
