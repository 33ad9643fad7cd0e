/*
 * Splits SDL keyboard input into two routes: key presses yield the named keys and Ctrl letters,
 * and text events yield the other characters. A plain letter gives no key on the first route, so
 * it is not entered twice.
 */
#include "platform/graphics/sdl_keys.h"

#include "platform/cp437.h"

namespace platform::graphics {

Key keyFromKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode k = event.keysym.sym;
    if (k >= SDLK_F1 && k <= SDLK_F10) return Key::function(static_cast<int>(k - SDLK_F1) + 1);
    switch (k) {
    case SDLK_UP:
        return keys::Up;
    case SDLK_DOWN:
        return keys::Down;
    case SDLK_LEFT:
        return keys::Left;
    case SDLK_RIGHT:
        return keys::Right;
    case SDLK_ESCAPE:
        return keys::Esc;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return keys::Return;
    case SDLK_BACKSPACE:
        return keys::Backspace;
    case SDLK_TAB:
        return keys::Tab;
    default:
        break;
    }
    // Control letters give no text input; Ctrl+C arrives as character 3.
    if ((event.keysym.mod & KMOD_CTRL) && k >= SDLK_a && k <= SDLK_z) {
        // The letter codes are consecutive, so Ctrl+A gives 1 and Ctrl+Z gives 26.
        return Key::character(static_cast<char>(k - SDLK_a + 1));
    }
    return {};
}

std::string keysFromText(const char* utf8) {
    return utf8ToCp437(utf8);
}

} // namespace platform::graphics
