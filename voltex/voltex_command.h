#pragma once
// voltex's command line: the thermocouple type, the reference standard and the reference
// junction beside the options every calculator has; the settings for the full screen, or the
// conversion of the values given.
#include "shell/calculator_command.h"
#include "voltex/batch_conversion.h"
#include "voltex/voltex.h"

namespace voltex {

class VoltexCommand final : public shell::ModelCommand<Voltex, VoltexBatch> {
  public:
    VoltexCommand();
    [[nodiscard]] std::optional<std::string> apply(const std::vector<platform::GivenOption>& given,
                                                   const shell::ShellState& screen) override;
    std::optional<std::string> takeSettings(shell::SettingsValues& values) override;
};

} // namespace voltex
