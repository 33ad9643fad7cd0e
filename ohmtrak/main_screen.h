#pragma once
// ohmtrak's part of the main screen: the title banner on rows 1 to 3, the nominal resistance on
// row 17 of the status panel and, while the set in use is not the program's own, its name on
// row 18 and its A, B and C on row 20 under the panel.
#include "ohmtrak/prt_model.h"
#include "shell/shell.h"

namespace ohmtrak {

void drawTitleBanner(shell::Shell& shell);
void drawProgramStatus(shell::Shell& shell, const PrtModel& model);

// Rewrites the nominal resistance in place, written straight after it with no space.
void showNewNominal(shell::Shell& shell, const PrtModel& model);
// Rewrites rows 18 and 20 in place.
void showSetStatus(shell::Shell& shell, const PrtModel& model);

} // namespace ohmtrak
