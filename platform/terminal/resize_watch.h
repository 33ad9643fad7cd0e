#pragma once
// Notices when the terminal window changes size (SIGWINCH) and reads its size.
namespace platform::terminal {

struct TerminalSize {
    int rows = 0;
    int cols = 0;
};

// Installs the SIGWINCH handler (without SA_RESTART, so a waiting poll() returns). Call it
// before the curses screen starts, so that curses leaves the signal to us.
void watchResizes();
// Whether the size changed since the last call; clears the flag.
bool takeResize();
// The size of the terminal on fd, or {0, 0} when it can not be read.
TerminalSize querySize(int fd);

} // namespace platform::terminal
