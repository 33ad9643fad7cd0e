#pragma once
// ohmtrak's command line: the nominal resistance and the coefficient set beside the options
// every calculator has; the settings for the full screen, or the conversion of the values given.
#include "ohmtrak/prt_model.h"
#include "shell/calculator_command.h"

namespace ohmtrak {

class OhmtrakCommand final : public shell::CalculatorCommand {
  public:
    OhmtrakCommand();
    const shell::CommandTexts& texts() const override;
    std::span<const platform::ProgramOption> ownOptions() const override;
    const shell::CalculatorProfile& profile() const override { return profile_; }
    const shell::ScaleUnits& scaleUnits() const override;
    std::optional<std::string> apply(const std::vector<platform::GivenOption>& given,
                                     const shell::ShellState& screen) override;
    std::unique_ptr<shell::BatchConverter>
    converter(const shell::ShellState& screen) const override;

    PrtModel model; // as the command line set it: the full screen starts with it

  private:
    shell::CalculatorProfile profile_;
};

} // namespace ohmtrak
