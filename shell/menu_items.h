#pragma once
// The texts and positions of the main menu's items (inside the shell only).
#include "shell/shell.h"

#include <string>

namespace shell {

constexpr int optionCount = 8;
constexpr int itemColumn = 14;
constexpr int directionRow = 14;
constexpr int hardCopyRow = 15;
constexpr int scaleRow = 16;

inline int itemRow(int option) {
    return 9 + option;
}

const std::string& menuItem(const Shell& shell, int option); // 26 characters
const std::string& optionDescription(int option);            // options 1 to 7
std::string hardCopyText(const Shell& shell);                // "disabled" or "enabled"

// The highlight bar on an item (white on red); the cursor goes back to the item's start.
void highlightItem(Shell& shell, int option);
void unhighlightItem(Shell& shell, int option);

} // namespace shell
