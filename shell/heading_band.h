#pragma once
// The coloured band at the top of a calculation screen.
#include "shell/shell.h"

namespace shell {

// Clears the screen and paints `rows` full rows of yellow on red from row 2, with the cursor
// hidden; leaves the colour set so the caller writes its heading on the band.
void openHeadingBand(Shell& shell, int rows);

} // namespace shell
