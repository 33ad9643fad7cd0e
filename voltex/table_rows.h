#pragma once
// Building the rows of a reference table: a sub-range up to its bound or above all others, and
// a type's row from its index (which gives its letter and alloys), limits and sub-ranges.
#include "voltex/thermocouple_type.h"

#include <initializer_list>

namespace voltex {

// Coefficients in microvolts per power of the argument, from c0.
SubRange upTo(double bound, std::initializer_list<double> microvolts,
              PolynomialArgument argument = {}, ExponentialTerm extra = {});

// The highest sub-range a type uses: every temperature above the others falls in it.
SubRange above(std::initializer_list<double> microvolts, PolynomialArgument argument = {},
               ExponentialTerm extra = {});

// The type of a part of the standard (1 to 8, S to N), with its limits in degrees Celsius held
// as the nearest floats.
ThermocoupleType row(int partNumber, double low, double high,
                     std::initializer_list<SubRange> subRanges);

} // namespace voltex
