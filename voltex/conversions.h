#pragma once
// The calculator's two conversions on the standard, type and reference junction of its state:
// E(t) - E(t_ref), and the t whose E(t) - E(t_ref) is a given EMF. Under IPTS-68 both keep the
// single-precision function and the fixed-slope iteration of that standard; under ITS-90 they
// are the double-precision function and its exact inverse.
#include "shell/input_range.h"
#include "shell/temperature_scale.h"
#include "voltex/voltex.h"

#include <span>

namespace voltex {

// Volts for a measuring junction at `celsius`.
double junctionEmf(const Voltex& voltex, float celsius);

// The EMF at the type's two limits against the reference junction: the valid input range of
// the heading and, under IPTS-68, the range with its margin that an EMF is checked against.
EmfLimits junctionEmfLimits(const Voltex& voltex);

// A temperature typed in `scale`, in Celsius: NaN beyond the range of a float, so that the range
// check refuses it before it is converted.
float typedCelsius(const shell::TemperatureScale& scale, double x);

struct EmfAnswer {
    shell::RangeCheck check = shell::RangeCheck::Invalid; // against the type's limits
    double emf = 0;                                       // volts, unless Invalid
};

// The EMF at `celsius`, checked against the type's range with a twentieth of it as margin.
EmfAnswer emfForTemperature(const Voltex& voltex, float celsius);

struct TemperatureAnswer {
    bool refused = false; // too far outside the range, or no temperature found
    float t = 0;          // degrees Celsius
    bool outOfRange = false;
};

// IPTS-68: refused beyond a tenth of the EMF span outside junctionEmfLimits, or when the
// iteration does not settle. ITS-90: refused when no temperature within a twentieth of the
// range beyond the limits (and where the function rises) has that EMF.
TemperatureAnswer temperatureFromJunctionEmf(const Voltex& voltex, double emf);

// The forward conversions on one state, with what they need of it worked out once (the type's
// row, the standard, the reference junction's own EMF): the functions above build one for each
// value, and a stream of values keeps one. It refers to the program's own tables only, not to
// the state it was made from.
class JunctionForward {
  public:
    explicit JunctionForward(const Voltex& voltex);
    const ThermocoupleType& type() const { return *type_; }
    double emf(float celsius) const;           // junctionEmf
    EmfAnswer checkedEmf(float celsius) const; // emfForTemperature
    EmfLimits limits() const;                  // junctionEmfLimits
    double offset() const { return offset_; }  // volts: the reference junction's own EMF

  private:
    const ThermocoupleType* type_;
    bool its90_;
    double offset_;
};

// The inverse on one state, its range checks worked out once.
class JunctionInverse {
  public:
    explicit JunctionInverse(const Voltex& voltex);
    TemperatureAnswer temperature(double emf) const; // temperatureFromJunctionEmf
    // temperature for each of emfs into the same place of answers (as long as emfs), with
    // IPTS-68's iterations side by side.
    void temperatures(std::span<const double> emfs, std::span<TemperatureAnswer> answers) const;

  private:
    bool beyondMargin(double emf) const; // IPTS-68: refused before it is iterated on
    TemperatureAnswer ipts68(double emf) const;
    void ipts68s(std::span<const double> emfs, std::span<TemperatureAnswer> answers) const;
    TemperatureAnswer its90(double emf) const;

    JunctionForward forward_;
    bool its90_;
    int row_;         // of the type in its table
    EmfLimits shown_; // against the reference junction: what an EMF is checked against
    shell::AcceptedBounds<float> accepted_; // shown_ with its margin
    EmfLimits limits_; // of the reference function itself: what sets the iteration's slope
};

} // namespace voltex
