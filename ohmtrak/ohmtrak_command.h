#pragma once
// ohmtrak's command line: the nominal resistance and the coefficient set beside the options
// every calculator has; the settings for the full screen, or the conversion of the values given.
#include "ohmtrak/batch_conversion.h"
#include "ohmtrak/prt_model.h"
#include "shell/calculator_command.h"

namespace ohmtrak {

class OhmtrakCommand final : public shell::ModelCommand<PrtModel, OhmtrakBatch> {
  public:
    OhmtrakCommand();
    [[nodiscard]] std::optional<std::string> apply(const std::vector<platform::GivenOption>& given,
                                                   const shell::ShellState& screen) override;
    std::optional<std::string> takeSettings(shell::SettingsValues& values) override;
};

} // namespace ohmtrak
