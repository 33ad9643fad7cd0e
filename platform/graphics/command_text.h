#pragma once
// Reading the command texts of the drawing and music languages: letters in either case, blanks
// (and semicolons) between commands ignored, numbers ended by any character that is not a digit.
#include <optional>
#include <string_view>

namespace platform::graphics {

class CommandText {
  public:
    explicit CommandText(std::string_view text) : text_(text) {}

    bool atEnd();
    char letter();       // the next character, in upper case; only when !atEnd()
    bool accept(char c); // takes the next character if it is c (c in upper case)
    bool signAhead();    // "+" or "-" comes next
    // An optional sign (when allowSign) and digits, or nothing when no digit follows. A value
    // above 32767 throws IllegalFunctionCall.
    std::optional<long> number(bool allowSign = false);
    // A number that must be there, for the command `what`.
    long required(const char* what, bool allowSign = false);

  private:
    void skipBlanks();
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace platform::graphics
