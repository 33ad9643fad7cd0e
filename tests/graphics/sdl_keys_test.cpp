// Keys from the window's keyboard events.
#include "platform/graphics/sdl_keys.h"

#include <gtest/gtest.h>

namespace platform::graphics {
namespace {

// Filled in by hand, so no window is needed; the fields not set here stay zero.
SDL_KeyboardEvent press(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_KeyboardEvent e{};
    e.type = SDL_KEYDOWN;
    e.keysym.sym = key;
    e.keysym.mod = mod;
    return e;
}

TEST(SdlKeys, KeysWithoutTextBecomeTheirCodes) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        Key expected;
    };
    // The function keys count up from 59, so F5 is 63 and F10 is 68, and Shift leaves F5's code as
    // it is. Ctrl+C gives 3, the letter's place in the alphabet. An empty Key stands for a press
    // that yields no key here.
    for (const Case& c :
         {Case{SDLK_F1, KMOD_NONE, Key::extended(59)}, Case{SDLK_F10, KMOD_NONE, Key::extended(68)},
          Case{SDLK_F5, KMOD_SHIFT, Key::extended(63)}, Case{SDLK_UP, KMOD_NONE, keys::Up},
          Case{SDLK_DOWN, KMOD_NONE, keys::Down}, Case{SDLK_LEFT, KMOD_NONE, keys::Left},
          Case{SDLK_RIGHT, KMOD_NONE, keys::Right},
          Case{SDLK_ESCAPE, KMOD_NONE, Key::character(27)},
          Case{SDLK_RETURN, KMOD_NONE, Key::character(13)},
          Case{SDLK_KP_ENTER, KMOD_NONE, Key::character(13)},
          Case{SDLK_BACKSPACE, KMOD_NONE, Key::character(8)},
          Case{SDLK_c, KMOD_LCTRL, Key::character(3)},
          Case{SDLK_a, KMOD_NONE, Key{}}, // its text comes as text input
          Case{SDLK_F11, KMOD_NONE, Key{}}, Case{SDLK_LSHIFT, KMOD_LSHIFT, Key{}}}) {
        EXPECT_EQ(keyFromKeyDown(press(c.key, c.mod)), c.expected) << SDL_GetKeyName(c.key);
    }
}

TEST(SdlKeys, TextBecomesCodePage437) {
    EXPECT_EQ(keysFromText("a"), "a");
    EXPECT_EQ(keysFromText("\xC2\xB5"), "\xE6");               // micro sign
    // Five UTF-8 bytes become three. A hex escape takes in every hex digit that follows, so the
    // letter between must lie outside a to f.
    EXPECT_EQ(keysFromText("\xC3\xA9t\xC3\xA9"), "\x82t\x82"); // é
    EXPECT_EQ(keysFromText("\xE2\x82\xAC"), "?");              // the euro has no code
}

} // namespace
} // namespace platform::graphics
