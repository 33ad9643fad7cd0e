#pragma once
// A key as the keyboard services deliver it: none (no key came), one plain code page 437
// character, or an extended key (function and cursor keys) with its PC scan code.
#include <iosfwd>
#include <optional>

namespace platform {

class Key {
  public:
    constexpr Key() = default; // no key

    static constexpr Key character(char c) {
        return Key{Kind::Character, static_cast<unsigned char>(c)};
    }
    static constexpr Key extended(int scanCode) {
        return Key{Kind::Extended, static_cast<unsigned char>(scanCode)};
    }
    // Function key n = 1..10 (scan codes 59..68).
    static constexpr Key function(int n) { return extended(firstFunctionScanCode + n - 1); }

    constexpr bool isNone() const { return kind_ == Kind::None; }
    constexpr bool isCharacter() const { return kind_ == Kind::Character; }
    constexpr bool isExtended() const { return kind_ == Kind::Extended; }

    // Exactly the character c (case counts: 'y' is not 'Y').
    constexpr bool isChar(char c) const { return *this == character(c); }
    // The character c in either case; case folds for the letters A-Z only.
    constexpr bool isCharAnyCase(char c) const {
        return isCharacter() && upper(code_) == upper(static_cast<unsigned char>(c));
    }
    // The code page 437 code of a plain character; 0 for none and for extended keys.
    constexpr unsigned char charCode() const { return isCharacter() ? code_ : 0; }
    // The scan code of an extended key; -1 for any other key.
    constexpr int scanCode() const { return isExtended() ? code_ : -1; }
    // 0..9 for the digit keys.
    constexpr std::optional<int> digit() const {
        if (isCharacter() && code_ >= '0' && code_ <= '9') return code_ - '0';
        return std::nullopt;
    }
    // 1..10 for the function keys F1..F10.
    constexpr std::optional<int> functionKeyNumber() const {
        const int n = scanCode() - firstFunctionScanCode + 1;
        if (isExtended() && n >= 1 && n <= 10) return n;
        return std::nullopt;
    }

    constexpr bool operator==(const Key&) const = default;

  private:
    enum class Kind : unsigned char { None, Character, Extended };
    static constexpr int firstFunctionScanCode = 59;

    constexpr Key(Kind kind, unsigned char code) : kind_(kind), code_(code) {}
    static constexpr unsigned char upper(unsigned char c) {
        return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
    }

    Kind kind_ = Kind::None;
    unsigned char code_ = 0;
};

// Readable names in test failures: none, 'a', Esc, F3, Up, scan 133, ...
std::ostream& operator<<(std::ostream& out, const Key& key);

namespace keys {
inline constexpr Key Esc = Key::character(27);
inline constexpr Key Return = Key::character(13);
inline constexpr Key Space = Key::character(32);
inline constexpr Key Backspace = Key::character(8);
inline constexpr Key Tab = Key::character(9);

inline constexpr Key Up = Key::extended(72);
inline constexpr Key Down = Key::extended(80);
inline constexpr Key Left = Key::extended(75);
inline constexpr Key Right = Key::extended(77);

inline constexpr Key F1 = Key::function(1);
inline constexpr Key F2 = Key::function(2);
inline constexpr Key F3 = Key::function(3);
inline constexpr Key F4 = Key::function(4);
inline constexpr Key F5 = Key::function(5);
inline constexpr Key F6 = Key::function(6);
inline constexpr Key F7 = Key::function(7);
inline constexpr Key F8 = Key::function(8);
inline constexpr Key F9 = Key::function(9);
inline constexpr Key F10 = Key::function(10);
} // namespace keys

// 'y'_key: a plain character key, for scripts of keys.
namespace key_literals {
constexpr Key operator""_key(char c) {
    return Key::character(c);
}
} // namespace key_literals

} // namespace platform
