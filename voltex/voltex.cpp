/*
 * Keeps the standard, the type and the reference junction consistent, and turns standards and type
 * letters into text and back. The standard chooses which of two tables types() returns, and the
 * selected row is looked up in that table, so one row number serves both. Each setter finishes by
 * leaving a junction that the current type's range admits.
 */
#include "voltex/voltex.h"

#include "platform/numbers.h"

#include <cctype>

namespace voltex {

namespace {

constexpr const char* its90Text = "ITS-90 IEC 60584";

// Both limits count as inside. A NaN fails both comparisons and so is outside.
bool inRange(const ThermocoupleType& type, double celsius) {
    return celsius >= type.lowLimit && celsius <= type.highLimit;
}

} // namespace

const ThermocoupleTypes& Voltex::types() const {
    return standard == Standard::Its90 ? its90Types() : ipts68Types();
}

void Voltex::setStandard(Standard s) {
    // Assigned before the check, because current() reads its row through the standard; the other
    // order would test the junction against the old table's limits.
    standard = s;
    if (!inRange(current(), referenceJunction)) referenceJunction = 0;
}

// The index is stored unchecked, so callers pass a row of the table, as typeIndexOf and typeForKey
// return.
void Voltex::setType(int index) {
    currentType = index;
    if (!inRange(current(), referenceJunction)) referenceJunction = 0;
}

bool Voltex::setReferenceJunction(double celsius) {
    if (!inRange(current(), celsius)) return false; // also a NaN
    referenceJunction = static_cast<float>(celsius);
    return true;
}

std::string_view standardName(Standard standard) {
    return standard == Standard::Its90 ? "its90" : "ipts68";
}

// Compares with standardName's own output, so the two directions cannot drift apart. The match is
// exact: "ITS90" gives nullopt.
std::optional<Standard> standardNamed(std::string_view name) {
    for (const Standard standard : {Standard::Ipts68, Standard::Its90})
        if (name == standardName(standard)) return standard;
    return std::nullopt;
}

std::optional<int> typeIndexOf(const Voltex& voltex, std::string_view letter) {
    if (letter.size() != 1) return std::nullopt;
    // The cast to unsigned char matters because toupper is undefined for negative values other
    // than EOF, which a non-ASCII char can be.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
    const ThermocoupleTypes& types = voltex.types();
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i].letter == std::string(1, upper)) return static_cast<int>(i);
    return std::nullopt;
}

std::string standardPanelText(const Voltex& voltex) {
    if (voltex.standard == Standard::Its90) return its90Text;
    // No space is written after "part"; the one in "part 4 " comes with the number's text.
    return "BS 4937 part" + platform::numberToText(voltex.current().partNumber) + " ";
}

std::string standardHeadingText(const Voltex& voltex) {
    if (voltex.standard == Standard::Its90) return its90Text;
    return "BS4937 part" + platform::numberToText(voltex.current().partNumber) + " ";
}

} // namespace voltex
