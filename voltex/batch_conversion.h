#pragma once
// The thermocouple conversions as rows without the full screen: the same conversions and range
// checks as the screen's result lines, with the EMF in millivolts and the sensitivity (the
// reference function's slope) in microvolts per degree of the chosen scale.
#include "shell/batch_run.h"
#include "shell/calculator_command.h"
#include "shell/shell_state.h"
#include "voltex/conversions.h"
#include "voltex/voltex.h"

namespace voltex {

class VoltexBatch final : public shell::BatchConverter {
  public:
    VoltexBatch(const Voltex& voltex, const shell::TemperatureScale& scale,
                const shell::ScaleUnit& unit, shell::CalculationDirection direction);
    shell::BatchColumns columns() const override;
    shell::BatchConversion convert(double x) const override;
    void convertAll(std::span<const double> xs,
                    std::span<shell::BatchConversion> conversions) const override;
    bool exaSuffix() const override { return false; }
    std::string refusalText() const override;

  private:
    shell::BatchConversion fromTemperature(double x) const;
    shell::BatchConversion toTemperature(double x) const;
    shell::BatchConversion temperatureRow(double x, const TemperatureAnswer& answer,
                                          double voltsPerCelsius) const;
    double microvoltsPerDegree(double voltsPerCelsius) const;
    double slopeAt(float celsius) const; // of the reference function, volts per degree Celsius
    // slopeAt each answer's temperature (0 where refused), two at a time.
    void slopesAt(std::span<const TemperatureAnswer> answers, std::span<double> slopes) const;

    Voltex voltex_;
    JunctionForward forward_; // both worked out once for every value of a stream
    JunctionInverse inverse_;
    shell::TemperatureScale scale_;
    shell::ScaleUnit unit_;
    shell::CalculationDirection direction_;
};

} // namespace voltex
