/*
 * Moves between EMFs referred to 0 degrees and to another junction by subtracting the junction's
 * EMF, or adding it before inverting.
 */
#include "voltex/reference_junction.h"

namespace voltex {

double compensatedEmf(const ThermocoupleType& type, double t, double junction) {
    return exactEmf(type, t) - exactEmf(type, junction);
}

std::optional<double> compensatedTemperature(const ExactInverse& inverse, double emf,
                                             double junction) {
    return inverse.temperature(emf + exactEmf(inverse.type(), junction));
}

} // namespace voltex
