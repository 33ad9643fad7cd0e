#pragma once
// Output that goes to the screen and, while hard copy is on, the same piece to the printer.
#include "shell/shell.h"

#include <string_view>

namespace shell {

void echoText(Shell& shell, std::string_view text);
void echoNumber(Shell& shell, double value); // printNumber / printer().number
void echoNewLine(Shell& shell);
void echoTab(Shell& shell, int screenColumn, int paperColumn);
// The two fields of a result line: screen columns 20 and 50, paper columns from the profile.
void tabToInputField(Shell& shell);
void tabToResultField(Shell& shell);

} // namespace shell
