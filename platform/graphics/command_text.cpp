/*
 * Moves one position through a command text as the caller asks for a letter, a sign or a number.
 * Every read first skips spaces and semicolons, so these may also stand between a letter and its
 * number. A refused accept or a missing number leaves the position on the character that did not
 * fit, for the next read to take.
 */
#include "platform/graphics/command_text.h"

#include "platform/graphics/graphics.h"

#include <cctype>
#include <string>

namespace platform::graphics {

namespace {
constexpr long maxNumber = 32767;
bool digit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
} // namespace

void CommandText::skipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == ';')) ++pos_;
}

bool CommandText::atEnd() {
    skipBlanks();
    return pos_ >= text_.size();
}

char CommandText::letter() {
    skipBlanks();
    return upper(text_[pos_++]);
}

bool CommandText::accept(char c) {
    skipBlanks();
    if (pos_ >= text_.size() || upper(text_[pos_]) != c) return false;
    ++pos_;
    return true;
}

bool CommandText::signAhead() {
    skipBlanks();
    return pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-');
}

std::optional<long> CommandText::number(bool allowSign) {
    skipBlanks();
    // Works on a copy of the position, so a sign with no digit after it is not used up.
    std::size_t p = pos_;
    bool negative = false;
    if (allowSign && p < text_.size() && (text_[p] == '+' || text_[p] == '-')) {
        negative = text_[p++] == '-';
        while (p < text_.size() && text_[p] == ' ') ++p;
    }
    if (p >= text_.size() || !digit(text_[p])) return std::nullopt;
    long value = 0;
    while (p < text_.size() && digit(text_[p])) {
        value = value * 10 + (text_[p++] - '0');
        // Checked after each digit, so value never passes 327679 and cannot overflow however many
        // digits follow.
        if (value > maxNumber) throw IllegalFunctionCall{"number too large"};
    }
    pos_ = p;
    return negative ? -value : value;
}

long CommandText::required(const char* what, bool allowSign) {
    const auto n = number(allowSign);
    if (!n) throw IllegalFunctionCall{std::string("number missing after ") + what};
    return *n;
}

} // namespace platform::graphics
