#pragma once
// The modes of a terminal as one comparable text, in the form `stty -g` prints.
#include <string>

namespace e2e {

// "iflag:oflag:cflag:lflag:cc0:cc1:..." in hexadecimal; "" when fd is not a terminal.
std::string formatTtyModes(int fd);

} // namespace e2e
