#pragma once
// A small program on the graphics services, run in a window by graphics_demo and headless by the
// tests: a filled circle, text, typed letters echoed, F3 trapped to change the fill, Esc to end.
#include "platform/graphics/graphics.h"

#include <functional>
#include <string_view>

namespace platform::graphics {

// `report` hears "ready" once the first picture is shown, "key c" for each letter shown,
// "filled n" after F3 and "bye" at Esc, each after the screen shows it.
void runDemo(GraphicsServices& gfx, const std::function<void(std::string_view)>& report);

} // namespace platform::graphics
