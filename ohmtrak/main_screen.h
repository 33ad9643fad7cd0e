#pragma once
// ohmtrak's part of the main screen: the title banner on rows 1 to 3 and the nominal
// resistance on row 17, and menu option 8, which changes the nominal resistance.
#include "ohmtrak/prt_model.h"
#include "shell/shell.h"

namespace ohmtrak {

void drawTitleBanner(shell::Shell& shell);
void drawProgramStatus(shell::Shell& shell, const PrtModel& model);

// Called for every key while option 8 is highlighted; only Return opens the prompt.
void changeNominalResistance(shell::Shell& shell, PrtModel& model, const platform::Key& key);

} // namespace ohmtrak
