#include "platform/graphics/sdl_keys.h"

#include "platform/cp437.h"

namespace platform::graphics {

Key keyFromKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode k = event.keysym.sym;
    if (k >= SDLK_F1 && k <= SDLK_F10) return keys::functionKey(static_cast<int>(k - SDLK_F1) + 1);
    switch (k) {
    case SDLK_UP:
        return keys::extended(keys::Up);
    case SDLK_DOWN:
        return keys::extended(keys::Down);
    case SDLK_LEFT:
        return keys::extended(keys::Left);
    case SDLK_RIGHT:
        return keys::extended(keys::Right);
    case SDLK_ESCAPE:
        return keys::character(keys::Esc);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return keys::character(keys::Return);
    case SDLK_BACKSPACE:
        return keys::character(keys::Backspace);
    case SDLK_TAB:
        return keys::character('\t');
    default:
        break;
    }
    // Control letters give no text input; Ctrl+C arrives as character 3.
    if ((event.keysym.mod & KMOD_CTRL) && k >= SDLK_a && k <= SDLK_z) {
        return keys::character(static_cast<char>(k - SDLK_a + 1));
    }
    return "";
}

std::string keysFromText(const char* utf8) {
    return utf8ToCp437(utf8);
}

} // namespace platform::graphics
