#pragma once
// Reads keys from a terminal: poll() on its file descriptor, bytes through the key decoder.
#include "platform/terminal/deadline.h"
#include "platform/terminal/key_decoder.h"

namespace platform::terminal {

class KeyInput {
  public:
    explicit KeyInput(int fd) : fd_(fd) {}
    // The next key, or none when timeoutMs passed (< 0: no limit) or a signal interrupted the
    // wait. Blocks in poll(): a waiting program uses no processor time. When the terminal is
    // gone (end of input, hang-up) it asks the program to end as after SIGHUP.
    Key wait(int timeoutMs);

  private:
    // Reads what is there into the decoder; false when the terminal is gone.
    bool readBytes();

    int fd_;
    KeyDecoder decoder_;
    // When the last bytes came: the escape delay runs from here, across calls of wait().
    MonotonicClock::time_point lastByteAt_;
};

} // namespace platform::terminal
