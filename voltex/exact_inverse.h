#pragma once
// EMF to temperature on the double-precision reference function: the temperature whose EMF
// equals the given one, to far better than a thousandth of a degree, wherever the function is
// single-valued.
#include "voltex/exact_emf.h"

#include <array>
#include <optional>

namespace voltex {

class ExactInverse {
  public:
    // Finds the span where the type's function rises without a turn: from its high limit down
    // to its low limit less a twentieth of its range (the margin a temperature is still
    // converted in, with a warning), or to the turning point above that (type B near 21 degrees;
    // types J and R below their low limits; K, E, T and N just below -270 degrees); and up to
    // the high limit plus the same margin, or a turning point before it.
    explicit ExactInverse(const ThermocoupleType& type);

    const ThermocoupleType& type() const { return *type_; }
    double lowest() const { return knotT_.front(); }    // degrees Celsius
    double highest() const { return knotT_.back(); }    // degrees Celsius
    double lowestEmf() const { return knotE_.front(); } // volts
    double highestEmf() const { return knotE_.back(); } // volts

    // Nothing for an EMF outside [lowestEmf, highestEmf] or one that is not a number.
    std::optional<double> temperature(double emf) const;

  private:
    static constexpr int knotCount = 257;
    const ThermocoupleType* type_;
    std::array<double, knotCount> knotT_{}; // evenly spread over [lowest, highest]
    std::array<double, knotCount> knotE_{}; // their EMFs, rising
};

} // namespace voltex
