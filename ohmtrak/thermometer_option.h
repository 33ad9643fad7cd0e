#pragma once
// Menu option 8, the thermometer: Return opens its prompt on row 23 and an entry on row 24. A
// number there is the nominal resistance; a letter opens the entry of a coefficient set: P a
// set of the table, C a certificate's R0 with A, B, C, D one with alpha, delta, beta, and F the
// fit screen. A value refused is named on row 25, and the thermometer stays as it was.
#include "ohmtrak/prt_model.h"
#include "shell/shell.h"

namespace ohmtrak {

// Called for every key while option 8 is highlighted; only Return opens the prompt. The fit
// screen ends with shell::BackToMainMenu, which draws the main screen anew.
void changeThermometer(shell::Shell& shell, PrtModel& model, const platform::Key& key);

} // namespace ohmtrak
