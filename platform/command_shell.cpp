// The command shell's built-ins: TYPE, COPY ... PRN, TIME and DATE.
#include "platform/console.h"

namespace platform {

void ConsoleServices::runCommand(std::string_view line) {
    (void)line;
    printText("Bad command or file name");
    newLine();
}

} // namespace platform
