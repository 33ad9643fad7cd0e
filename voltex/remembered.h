#pragma once
// What voltex remembers between runs of its full screen beside the shell's settings: the
// thermocouple type, the standard and the reference junction (in degrees Celsius, as held).
#include "shell/remembered_settings.h"
#include "voltex/voltex.h"

#include <optional>
#include <string>

namespace voltex {

platform::SettingsLines rememberedLines(const Voltex& voltex);

// The built-in state with the keys given, checked as option 8 checks them (the junction must
// lie in the range of the type under the standard); voltex is set only when all make sense.
std::optional<std::string> takeRemembered(shell::SettingsValues& values, Voltex& voltex);

} // namespace voltex
