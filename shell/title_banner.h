#pragma once
// The opening of a calculator's title banner on the main screen.
#include "shell/shell.h"

#include <string_view>

namespace shell {

// Paints `rows` full rows of red on yellow from row 1 and writes the program's display name on
// row 1 at `nameColumn`; the cursor is left at the start of row 2 and the colour set.
void openTitleBanner(Shell& shell, int rows, int nameColumn, std::string_view name);

} // namespace shell
