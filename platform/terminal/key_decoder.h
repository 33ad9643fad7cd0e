#pragma once
// Turns the bytes a terminal sends into keys. Pure: no input or timer of
// its own; the back end feeds the bytes it read and says when the escape delay passed.
#include "platform/keys.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace platform::terminal {

// One step of decoding from the front of the bytes.
struct DecodeStep {
    std::size_t used = 0;    // bytes taken (0 when incomplete)
    std::optional<Key> key;  // nullopt: the bytes mean nothing here (swallowed)
    bool incomplete = false; // the bytes so far start a key: wait for more or for the delay
    bool overlong = false;   // a sequence too long for any key: skip on to its final byte
};

// Decodes the first key of bytes: UTF-8 text as code page 437 characters, Return (CR or LF),
// Backspace (DEL or BS), Tab, Ctrl-C (3), Esc and the escape sequences of the common
// terminals. Other control characters and unknown sequences are swallowed whole.
DecodeStep decodeNext(std::string_view bytes);

class KeyDecoder {
  public:
    // An Esc with no byte after it for this long is the Esc key.
    static constexpr int escapeDelayMs = 25;

    void feed(std::string_view bytes);
    // escapeDelayMs passed without a byte: a lone Esc becomes the key, the rest of an
    // unfinished sequence or character is dropped. CR LF is one Return.
    void timeout();
    // Bytes wait for more (call timeout() when none come within escapeDelayMs).
    bool pending() const { return !buffer_.empty(); }
    bool hasKey() const { return !keys_.empty(); }
    Key takeKey(); // none when there is none

  private:
    void decodeBuffer();
    // Drops the bytes of an overlong sequence up to its final byte; false when more may follow.
    bool skipOverlong(std::size_t& start);

    std::string buffer_;
    bool skipping_ = false; // inside an overlong sequence
    bool afterCr_ = false;  // the last byte was CR: a LF right after it is the same line end
    std::deque<Key> keys_;
};

} // namespace platform::terminal
