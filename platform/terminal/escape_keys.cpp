#include "platform/terminal/escape_keys.h"

#include <array>
#include <charconv>

namespace platform::terminal {

namespace {

// The extended keys that have no name in keys.h, by their PC scan codes.
constexpr Key Home = Key::extended(71), PageUp = Key::extended(73), End = Key::extended(79),
              PageDown = Key::extended(81), Insert = Key::extended(82), Delete = Key::extended(83);
constexpr Key F11 = Key::extended(133), F12 = Key::extended(134);

struct FinalKey {
    char final;
    Key key;
};

// Finals shared by CSI and SS3: cursor keys, Home/End, F1-F4 (xterm sends these with
// modifiers as CSI 1;2P and without as SS3 P).
constexpr std::array<FinalKey, 10> cursorFinals{{{'A', keys::Up},
                                                 {'B', keys::Down},
                                                 {'C', keys::Right},
                                                 {'D', keys::Left},
                                                 {'H', Home},
                                                 {'F', End},
                                                 {'P', keys::F1},
                                                 {'Q', keys::F2},
                                                 {'R', keys::F3},
                                                 {'S', keys::F4}}};

struct TildeKey {
    int number;
    Key key;
};

// ESC [ n ~ (VT220 style; 1/4 and 7/8 are Home/End on the Linux console and rxvt).
constexpr std::array<TildeKey, 20> tildeKeys{{
    {1, Home},      {2, Insert},    {3, Delete},     {4, End},       {5, PageUp},
    {6, PageDown},  {7, Home},      {8, End},        {11, keys::F1}, {12, keys::F2},
    {13, keys::F3}, {14, keys::F4}, {15, keys::F5},  {17, keys::F6}, {18, keys::F7},
    {19, keys::F8}, {20, keys::F9}, {21, keys::F10}, {23, F11},      {24, F12},
}};

// The application keypad sends ESC O and one letter per key.
constexpr std::string_view keypadFinals = "pqrstuvwxyjkmno";
constexpr std::string_view keypadChars = "0123456789*+-./";

std::optional<Key> cursorKey(char final) {
    for (const FinalKey& k : cursorFinals)
        if (k.final == final) return k.key;
    return std::nullopt;
}

// The first parameter as a number; 0 when there is none or it is not a number.
int firstParameter(std::string_view params) {
    int value = 0;
    auto end = params.find(';');
    std::string_view first = params.substr(0, end);
    auto [ptr, ec] = std::from_chars(first.data(), first.data() + first.size(), value);
    return ec == std::errc() && ptr == first.data() + first.size() ? value : 0;
}

} // namespace

std::optional<Key> csiKey(std::string_view params, char final) {
    if (!params.empty() && (params[0] < '0' || params[0] > ';')) return std::nullopt; // private
    if (final != '~') return cursorKey(final);
    const int number = firstParameter(params);
    for (const TildeKey& k : tildeKeys)
        if (k.number == number) return k.key;
    return std::nullopt;
}

std::optional<Key> linuxConsoleKey(char final) {
    if (final < 'A' || final > 'E') return std::nullopt;
    return Key::function(final - 'A' + 1);
}

std::optional<Key> ss3Key(char final) {
    if (final == 'M') return keys::Return;
    auto pos = keypadFinals.find(final);
    if (pos != std::string_view::npos) return Key::character(keypadChars[pos]);
    return cursorKey(final);
}

} // namespace platform::terminal
