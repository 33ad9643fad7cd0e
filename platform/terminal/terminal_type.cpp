#include "platform/terminal/terminal_type.h"

#include <cstdlib>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace platform::terminal {

namespace {

constexpr const char* unusable = "can not use this terminal";

bool hasString(const char* capability) {
    const char* value = tigetstr(capability);
    return value != nullptr && value != reinterpret_cast<const char*>(-1) && *value != '\0';
}

} // namespace

std::optional<std::string> terminalRefusal(int fd) {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') return std::string(unusable) + ": TERM is not set";
    int error = 0;
    // A printing terminal (error 1) can not place anything either; any other failure means the
    // type is not in the database.
    const bool known = setupterm(type, fd, &error) == OK;
    const bool addressable = known && hasString("cup");
    if (known) del_curterm(cur_term);
    if (addressable) return std::nullopt;
    if (known || error == 1)
        return std::string(unusable) + ": TERM=" + type + " can not move the cursor";
    return std::string(unusable) + " (is TERM right?)";
}

} // namespace platform::terminal
