#include "voltex/voltex.h"

#include "platform/numbers.h"

namespace voltex {

namespace {

constexpr const char* its90Text = "ITS-90 IEC 60584";

bool inRange(const ThermocoupleType& type, double celsius) {
    return celsius >= type.lowLimit && celsius <= type.highLimit;
}

} // namespace

const ThermocoupleTypes& Voltex::types() const {
    return standard == Standard::Its90 ? its90Types() : ipts68Types();
}

void Voltex::setStandard(Standard s) {
    standard = s;
    if (!inRange(current(), referenceJunction)) referenceJunction = 0;
}

void Voltex::setType(int index) {
    currentType = index;
    if (!inRange(current(), referenceJunction)) referenceJunction = 0;
}

bool Voltex::setReferenceJunction(double celsius) {
    if (!inRange(current(), celsius)) return false; // also a NaN
    referenceJunction = static_cast<float>(celsius);
    return true;
}

std::string standardPanelText(const Voltex& voltex) {
    if (voltex.standard == Standard::Its90) return its90Text;
    return "BS 4937 part" + platform::numberToText(voltex.current().partNumber) + " ";
}

std::string standardHeadingText(const Voltex& voltex) {
    if (voltex.standard == Standard::Its90) return its90Text;
    return "BS4937 part" + platform::numberToText(voltex.current().partNumber) + " ";
}

} // namespace voltex
