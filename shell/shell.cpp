/*
 * Cuts the two quantity names from the ends of the direction text.
 */
#include "shell/shell.h"

namespace shell {

namespace {
constexpr std::size_t nameWidth = 11;
}

std::string inputName(const Shell& shell) {
    return shell.directionText().substr(0, nameWidth);
}

std::string outputName(const Shell& shell) {
    const std::string& text = shell.directionText();
    // The test keeps the unsigned subtraction from wrapping on a short text, which is returned
    // whole.
    return text.substr(text.size() < nameWidth ? 0 : text.size() - nameWidth);
}

} // namespace shell
