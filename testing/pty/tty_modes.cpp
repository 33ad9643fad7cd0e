/*
 * Turns a terminal's settings into text, so that readings taken before and after a program ran can
 * be compared as plain strings.
 */
#include "testing/pty/tty_modes.h"

#include <cstdio>
#include <termios.h>

namespace e2e {

std::string formatTtyModes(int fd) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0) return "";
    char field[16];
    std::snprintf(field, sizeof field, "%x:%x:%x:%x", static_cast<unsigned>(t.c_iflag),
                  static_cast<unsigned>(t.c_oflag), static_cast<unsigned>(t.c_cflag),
                  static_cast<unsigned>(t.c_lflag));
    std::string text = field;
    // The control characters follow in array order, each a field of its own.
    for (cc_t c : t.c_cc) {
        std::snprintf(field, sizeof field, ":%x", static_cast<unsigned>(c));
        text += field;
    }
    return text;
}

} // namespace e2e
