// A broken escape sequence longer than any key (a parameter after an intermediate byte) gave
// keys when it came in one read, but none when it came in pieces: garbage from the terminal
// must decode the same way whatever the read boundaries.
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::key_literals;

using platform::terminal::KeyDecoder;

std::vector<platform::Key> decode(std::string_view bytes, std::size_t pieceLength) {
    KeyDecoder decoder;
    for (std::size_t pos = 0; pos < bytes.size(); pos += pieceLength) {
        decoder.feed(bytes.substr(pos, pieceLength));
    }
    decoder.timeout();
    std::vector<platform::Key> keys;
    while (decoder.hasKey()) keys.push_back(decoder.takeKey());
    return keys;
}

TEST(KeyDecoderSplit, LongBrokenSequenceDecodesAlikeInOneReadAndInPieces) {
    struct Case {
        std::string bytes;
        std::vector<platform::Key> keys; // the sequence is dropped whole; the key after it stays
    };
    const Case cases[] = {
        {"\x1b[" + std::string(48, '9') + "#9Xa", {'a'_key}},
        {"\x1bO" + std::string(40, '1') + "\x01z", {'z'_key}},
    };
    for (const Case& c : cases) {
        for (std::size_t piece : {c.bytes.size(), std::size_t{1}, std::size_t{7}}) {
            EXPECT_EQ(decode(c.bytes, piece), c.keys) << "pieces of " << piece;
        }
    }
}

TEST(KeyDecoderSplit, ShortBrokenSequenceStillGivesTheKeysAfterIt) {
    const std::string bytes = "\x1b[1#9X";
    const std::vector<platform::Key> expected = {'9'_key, 'X'_key};
    EXPECT_EQ(decode(bytes, bytes.size()), expected);
    EXPECT_EQ(decode(bytes, 1), expected);
}

} // namespace
