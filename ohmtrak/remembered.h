#pragma once
// What ohmtrak remembers between runs of its full screen beside the shell's settings: the
// nominal resistance and the coefficient set, a certificate's or a fit's with its values.
#include "ohmtrak/prt_model.h"
#include "shell/remembered_settings.h"

#include <optional>
#include <string>

namespace ohmtrak {

platform::SettingsLines rememberedLines(const PrtModel& model);

// The built-in thermometer with the keys given, checked as option 8 checks them; model is set
// only when all make sense.
std::optional<std::string> takeRemembered(shell::SettingsValues& values, PrtModel& model);

} // namespace ohmtrak
