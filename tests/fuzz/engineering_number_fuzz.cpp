// parseEngineeringNumber for both calculators' suffix sets: the number of the text times the
// factor of the first suffix letter anywhere in it ("E" is a suffix only where exa is on).
#include "fuzz_check.h"
#include "platform/numbers.h"
#include "shell/number_entry.h"

#include <cmath>

namespace {

// The entry suffixes by letter; 0 for a letter that is none. 0xE6 is the micro sign.
double factorOf(char letter, bool exaSuffix) {
    switch (letter) {
    case 'f':
    case 'F':
        return 1e-15;
    case 'p':
    case 'P':
        return 1e-12;
    case 'n':
    case 'N':
        return 1e-9;
    case '\xE6':
    case 'u':
    case 'U':
        return 1e-6;
    case 'm':
        return 1e-3;
    case 'k':
    case 'K':
        return 1e3;
    case 'M':
        return 1e6;
    case 'g':
    case 'G':
        return 1e9;
    case 't':
    case 'T':
        return 1e12;
    case 'e':
    case 'E':
        return exaSuffix ? 1e15 : 0;
    default:
        return 0;
    }
}

double expected(std::string_view text, bool exaSuffix) {
    const double value = platform::textToNumber(text);
    for (char letter : text) {
        if (const double factor = factorOf(letter, exaSuffix); factor != 0) return value * factor;
    }
    return value;
}

void check(std::string_view text, bool exaSuffix) {
    const double got = shell::parseEngineeringNumber(text, exaSuffix);
    const double want = expected(text, exaSuffix);
    fuzz::require(!std::isnan(got), "an entry never reads as NaN");
    fuzz::require(got == want, "the first suffix letter scales the number");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    check(text, false);
    check(text, true);
    check(platform::readField(text), false);
    return 0;
}
