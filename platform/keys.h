#pragma once
// Keys as readKey gives them: "" when no key waits, one code page 437 character, or
// character 0 followed by a scan code for the function and cursor keys.
#include <string>

namespace platform {

using Key = std::string;

namespace keys {
constexpr char Esc = 27;
constexpr char Return = 13;
constexpr char Space = 32;
constexpr char Backspace = 8;

constexpr int F1 = 59; // F1..F10 are 59..68
constexpr int F10 = 68;
constexpr int Up = 72;
constexpr int Down = 80;
constexpr int Left = 75;
constexpr int Right = 77;

inline Key extended(int scanCode) {
    return Key{'\0', static_cast<char>(scanCode)};
}
// n = 1..10
inline Key functionKey(int n) {
    return extended(F1 + n - 1);
}
inline Key character(char c) {
    return Key(1, c);
}
inline bool isExtended(const Key& k) {
    return k.size() == 2 && k[0] == '\0';
}
inline int scanCode(const Key& k) {
    return isExtended(k) ? static_cast<unsigned char>(k[1]) : -1;
}
} // namespace keys

} // namespace platform
