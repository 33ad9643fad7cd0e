#pragma once
// ohmtrak's calculator profile: its texts, layout and the hooks into its model and screens.
#include "ohmtrak/prt_model.h"
#include "shell/calculator_profile.h"

namespace ohmtrak {

// The hooks keep a reference to model, which must outlive the profile.
shell::CalculatorProfile makeProfile(PrtModel& model);

} // namespace ohmtrak
