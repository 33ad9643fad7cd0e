#pragma once
// The thermocouple calculator's own state: the reference standard in use, the selected type and
// the temperature of the reference (cold) junction. The fields are plain; the setters keep them
// consistent with one another.
#include "voltex/reference_data.h"
#include "voltex/reference_function.h"

#include <optional>
#include <string_view>

namespace voltex {

constexpr int startingType = 3; // type K, the fourth row

enum class Standard {
    Ipts68, // BS 4937, the 1968 scale: the standard at start
    Its90,  // IEC 60584-1:2013
};

struct Voltex {
    Standard standard = Standard::Ipts68;
    int currentType = startingType; // 0..7, a row of types()
    float referenceJunction = 0;    // degrees Celsius

    const ThermocoupleTypes& types() const;
    const ThermocoupleType& current() const { return types().at(currentType); }

    // The type stays; a reference junction outside the type's range under the new standard
    // goes back to 0 degrees, which every type's range holds.
    void setStandard(Standard s);
    // index 0..7; the reference junction is kept as setStandard keeps it.
    void setType(int index);
    // Refused (false, the old value kept) for a value that is not a number or lies outside the
    // current type's range, limits included.
    [[nodiscard]] bool setReferenceJunction(double celsius);
};

// The standard's name on the command line and in the settings file: "ipts68", "its90".
std::string_view standardName(Standard standard);
std::optional<Standard> standardNamed(std::string_view name);

// The row of the type whose letter is the one given, in either case ("k" is type K's row).
std::optional<int> typeIndexOf(const Voltex& voltex, std::string_view letter);

// The standard as the main menu's panel shows it ("BS 4937 part 4 ", "ITS-90 IEC 60584") and as
// the heading writes it ("BS4937 part 4 ", "ITS-90 IEC 60584").
std::string standardPanelText(const Voltex& voltex);
std::string standardHeadingText(const Voltex& voltex);

} // namespace voltex
