#pragma once
// ohmtrak's calculator profile: its texts, layout, and entry and display choices.
#include "shell/calculator_profile.h"

namespace ohmtrak {

shell::CalculatorProfile makeProfile();

} // namespace ohmtrak
