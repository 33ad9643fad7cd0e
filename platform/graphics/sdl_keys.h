#pragma once
// Keys from SDL keyboard events.
#include "platform/keys.h"

#include <SDL.h>

namespace platform::graphics {

// The key of a key press that gives no text (function keys, arrows, Esc, Return, Backspace,
// Tab), or none for keys whose text comes as text input or that have no meaning here.
Key keyFromKeyDown(const SDL_KeyboardEvent& event);

// The code page 437 characters of a text input event ('?' for characters it lacks).
std::string keysFromText(const char* utf8);

} // namespace platform::graphics
