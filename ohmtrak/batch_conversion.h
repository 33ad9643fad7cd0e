#pragma once
// The resistance thermometer conversions as rows without the full screen: the same conversions
// and range checks as the screen's result lines, with the resistance in ohms and the
// sensitivity (the slope of the curve) in ohms per degree of the chosen scale.
#include "ohmtrak/prt_model.h"
#include "shell/batch_run.h"
#include "shell/calculator_command.h"
#include "shell/shell_state.h"

namespace ohmtrak {

class OhmtrakBatch final : public shell::BatchConverter {
  public:
    OhmtrakBatch(const PrtModel& model, const shell::TemperatureScale& scale,
                 const shell::ScaleUnit& unit, shell::CalculationDirection direction);
    shell::BatchColumns columns() const override;
    shell::BatchConversion convert(double x) const override;
    bool exaSuffix() const override { return true; }
    std::string refusalText() const override;

  private:
    shell::BatchConversion fromTemperature(double x) const;
    shell::BatchConversion toTemperature(double x) const;
    double ohmsPerDegree(float celsius) const;

    PrtModel model_;
    shell::TemperatureScale scale_;
    shell::ScaleUnit unit_;
    shell::CalculationDirection direction_;
};

} // namespace ohmtrak
