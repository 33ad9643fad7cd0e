#pragma once
// Number texts: how a value is shown on the screen and the printer, and how a typed text is read.
#include <string>
#include <string_view>

namespace platform {

// "-" or a space, the value rounded to 15 significant digits, fixed notation, no trailing zeros
// or point, no zero before the point of a fraction (" .005", "-200", " 25").
std::string numberToText(double value);
// Patterns such as "+###.###" and "+####,.##"; a value too wide gives "%" and its full form.
std::string formatNumber(std::string_view pattern, double value);
// Skips spaces; sign, digits, point, exponent E or D with sign; stops at any other character;
// 0 when nothing is read. Never fails: a number beyond the range of a double gives infinity
// with its sign ("1e999"), one too small for it gives 0; callers check the range.
double textToNumber(std::string_view text);
// The text before the first comma.
std::string readField(std::string_view text);

} // namespace platform
