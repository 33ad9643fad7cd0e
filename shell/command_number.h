#pragma once
// A number given on the command line or in a stream of values: an optional sign, digits with
// an optional point, an optional exponent and one optional SI prefix letter after it, and
// nothing else ("10.5m", "-200", "1.2e3", "1d3", "4.7k"). The prefixes are those of the screen's
// entry (lower-case m milli, upper-case M mega, u or µ micro; E exa where the program has it);
// where E is a prefix an exponent is written with d, and "1e3" is refused as unclear. Unlike the
// screen's entry, which reads up to the first comma and takes anything after the number, every
// character must belong to the number.
#include <string_view>

namespace shell {

enum class NumberFault {
    None,
    Empty,       // nothing but blanks
    Comma,       // "1,5": a comma is no decimal point here
    NotANumber,  // a word, "nan", trailing text
    ExaExponent, // "1e3" where E is the prefix exa
    OutOfRange,  // "1e999": no double holds it
};

struct CommandNumber {
    double value = 0; // with the prefix's factor applied
    NumberFault fault = NumberFault::None;
};

// Leading and trailing blanks (spaces, tabs, a carriage return) are ignored.
CommandNumber parseCommandNumber(std::string_view text, bool exaSuffix);

// Why a text was refused, as a phrase: "a comma is not a decimal point (write 1.5)".
std::string_view numberFaultText(NumberFault fault);

} // namespace shell
