#pragma once
// voltex's own options: the reference standard and the reference junction to start with.
#include "platform/program_arguments.h"
#include "voltex/voltex.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace voltex {

// --standard its90|ipts68 and --reference-junction T (degrees Celsius, the scale at start).
std::span<const platform::ProgramOption> commandLineOptions();

// Sets the given options on voltex, the standard first so that the junction is checked
// against the range of the type under it. The reason for the first refusal, or nothing.
std::optional<std::string> applyCommandLine(Voltex& voltex,
                                            const std::vector<platform::GivenOption>& given);

} // namespace voltex
