// Key names for messages.
#include "platform/keys.h"

#include <array>
#include <ostream>
#include <string_view>

namespace platform {

namespace {

struct NamedKey {
    Key key;
    std::string_view name;
};

constexpr std::array<NamedKey, 9> namedKeys{{{keys::Esc, "Esc"},
                                             {keys::Return, "Return"},
                                             {keys::Space, "Space"},
                                             {keys::Backspace, "Backspace"},
                                             {keys::Tab, "Tab"},
                                             {keys::Up, "Up"},
                                             {keys::Down, "Down"},
                                             {keys::Left, "Left"},
                                             {keys::Right, "Right"}}};

} // namespace

// The order of the tests decides the text: names come before the general forms, otherwise Space
// would print as ' ' and Up as "scan 72".
std::ostream& operator<<(std::ostream& out, const Key& key) {
    if (key.isNone()) return out << "none";
    for (const NamedKey& named : namedKeys)
        if (named.key == key) return out << named.name;
    // Tested before the plain scan code, as function keys are extended keys too: 61 gives F3,
    // while 133 is out of range and gives "scan 133".
    if (const auto n = key.functionKeyNumber()) return out << 'F' << *n;
    if (key.isExtended()) return out << "scan " << key.scanCode();
    const unsigned char c = key.charCode();
    if (c >= 32 && c < 127) return out << '\'' << static_cast<char>(c) << '\'';
    // The cast makes the stream print the code as a number instead of as a character.
    return out << "char " << static_cast<int>(c);
}

} // namespace platform
