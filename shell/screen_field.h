#pragma once
// A field of the screen rewritten in place: its cells blanked, then the new text at its start.
#include "platform/console.h"

#include <string_view>

namespace shell {

// Writes `width` spaces from (row, column); the cursor is left after them.
void blankField(platform::ConsoleServices& console, int row, int column, int width);

// Blanks the field, then writes text from its start; the cursor is left after the text.
void writeField(platform::ConsoleServices& console, int row, int column, int width,
                std::string_view text);

} // namespace shell
