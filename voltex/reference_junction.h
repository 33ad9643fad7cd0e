#pragma once
// A thermocouple read at a reference junction of t_ref degrees gives E(t) - E(t_ref) instead
// of E(t): the same reference function, shifted by the EMF of the junction.
#include "voltex/exact_inverse.h"

#include <optional>

namespace voltex {

// Volts for a measuring junction at t and a reference junction at `junction`, both Celsius.
double compensatedEmf(const ThermocoupleType& type, double t, double junction);

// The t whose E(t) - E(junction) equals emf; nothing when E(junction) + emf lies outside the
// inverse's span.
std::optional<double> compensatedTemperature(const ExactInverse& inverse, double emf,
                                             double junction);

} // namespace voltex
