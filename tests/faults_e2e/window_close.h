#pragma once
// Asks a window to close as a window manager does when the user clicks its close button.
#include <string>

namespace faults {

// Sends WM_DELETE_WINDOW to the window (an X window id in decimal) on the display.
bool askWindowToClose(const std::string& display, const std::string& window);

} // namespace faults
