// The key decoder: bytes as terminals send them in, keys out.
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::terminal {
namespace {

// Byte strings go into a KeyDecoder and the keys taken out are compared with those expected. A
// table of cases runs twice, fed whole and fed byte by byte, each time closed by a timeout that
// settles whatever is unfinished. The tests after it call feed, timeout, hasKey, pending and
// takeKey directly, to pin down when an Esc becomes a key, in which order keys leave and how a
// large input is held.
Key character(char c) {
    return Key::character(c);
}
Key extended(int scanCode) {
    return Key::extended(scanCode);
}
Key functionKey(int n) {
    return Key::function(n);
}

struct Case {
    const char* name;
    // A std::string can hold a zero byte: the case "other controls dropped" passes its length of 4
    // explicitly, since a plain literal would end at the \x00.
    std::string bytes;
    std::vector<Key> expected; // after the bytes and then the escape delay
};

// Without this overload gtest would print a failing case as the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The timeout comes before the draining because a lone Esc gives no key until the delay has
// passed. After it "\x1b" yields Esc, while "o\x1b[1;" yields just the o.
std::vector<Key> decodeAll(KeyDecoder& decoder) {
    decoder.timeout();
    std::vector<Key> out;
    while (decoder.hasKey()) out.push_back(decoder.takeKey());
    return out;
}

std::vector<Key> decodeWhole(const std::string& bytes) {
    KeyDecoder decoder;
    decoder.feed(bytes);
    return decodeAll(decoder);
}

// A terminal may hand a sequence over in pieces: one byte per read must give the same keys.
std::vector<Key> decodeBytewise(const std::string& bytes) {
    // One decoder takes all the bytes, since it has to carry a partial sequence from one feed to
    // the next: for "\xc2\xb5" the first feed holds no more than the lead byte.
    KeyDecoder decoder;
    for (char b : bytes) decoder.feed(std::string_view(&b, 1));
    return decodeAll(decoder);
}

const Key esc = keys::Esc;
const Key ret = keys::Return;
const Key up = keys::Up, down = keys::Down;
const Key left = keys::Left, right = keys::Right;

// Text is expected as PC code page bytes: a valid character without one gives '?', while malformed
// UTF-8 gives nothing and the text after it survives. A line feed is absorbed only straight after
// a carriage return, so "\r\n" is one Return but "\n\r" and "\ra\n" hold two. Some literals are
// split because a hex escape runs on through following hex digits: "\x80" "a" is two bytes,
// whereas "\x80a" would be a single escape too large for a char.
const std::vector<Case> cases = {
    // Text.
    {"plain ascii", "a1 Z", {character('a'), character('1'), character(' '), character('Z')}},
    {"micro sign", "\xc2\xb5", {character('\xe6')}},
    {"greek mu", "\xce\xbc", {character('\xe6')}},
    {"degree and omega", "\xc2\xb0\xce\xa9", {character('\xf8'), character('\xea')}},
    {"box drawing", "\xe2\x95\x94", {character('\xc9')}},
    {"no code page glyph", "\xe2\x82\xac", {character('?')}},
    {"emoji", "\xf0\x9f\x98\x80", {character('?')}},
    {"stray continuation",
     "\x80"
     "a",
     {character('a')}},
    {"bad lead byte",
     "\xff\xfe"
     "b",
     {character('b')}},
    {"overlong slash",
     "\xc0\xaf"
     "c",
     {character('c')}},
    {"overlong three bytes", "\xe0\x80\xaf", {}},
    {"surrogate",
     "\xed\xa0\x80"
     "d",
     {character('d')}},
    {"past U+10FFFF", "\xf4\x90\x80\x80", {}},
    {"broken off by ascii",
     "\xc2"
     "e",
     {character('e')}},
    {"cut at the end", "f\xe2\x95", {character('f')}},
    // Controls.
    {"carriage return", "\r", {ret}},
    {"line feed", "\n", {ret}},
    {"cr lf is one return", "\r\n", {ret}},
    {"two returns", "\r\r", {ret, ret}},
    {"lf cr is two returns", "\n\r", {ret, ret}},
    {"cr text lf", "\ra\n", {ret, character('a'), ret}},
    {"delete is backspace", "\x7f", {character(8)}},
    {"ctrl-h is backspace", "\b", {character(8)}},
    {"tab", "\t", {character(9)}},
    {"ctrl-c", "\x03", {character(3)}},
    {"other controls dropped", std::string("\x01\x00\x1ag", 4), {character('g')}},
    // Esc.
    {"esc alone", "\x1b", {esc}},
    {"esc esc", "\x1b\x1b", {esc, esc}},
    {"esc then letter", "\x1bx", {esc, character('x')}},
    // Cursor keys: xterm normal and application mode, with modifiers.
    {"csi arrows", "\x1b[A\x1b[B\x1b[D\x1b[C", {up, down, left, right}},
    {"ss3 arrows", "\x1bOA\x1bOB\x1bOD\x1bOC", {up, down, left, right}},
    {"ctrl arrow", "\x1b[1;5A", {up}},
    {"home end",
     "\x1b[H\x1b[F\x1bOH\x1bOF",
     {extended(71), extended(79), extended(71), extended(79)}},
    {"vt220 editing keys",
     "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
     {extended(82), extended(83), extended(73), extended(81)}},
    {"console home end", "\x1b[1~\x1b[4~", {extended(71), extended(79)}},
    {"rxvt home end", "\x1b[7~\x1b[8~", {extended(71), extended(79)}},
    // Function keys of each terminal family.
    {"xterm f1-f4",
     "\x1bOP\x1bOQ\x1bOR\x1bOS",
     {functionKey(1), functionKey(2), functionKey(3), functionKey(4)}},
    {"vt220 f1-f5",
     "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
     {functionKey(1), functionKey(2), functionKey(3), functionKey(4), functionKey(5)}},
    {"f6-f10",
     "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {functionKey(6), functionKey(7), functionKey(8), functionKey(9), functionKey(10)}},
    {"linux console f1-f5",
     "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E",
     {functionKey(1), functionKey(2), functionKey(3), functionKey(4), functionKey(5)}},
    {"shifted f1 xterm", "\x1b[1;2P", {functionKey(1)}},
    {"ctrl f5", "\x1b[15;5~", {functionKey(5)}},
    {"f11 f12", "\x1b[23~\x1b[24~", {extended(133), extended(134)}},
    {"keypad", "\x1bOp\x1bOy\x1bOk\x1bOM", {character('0'), character('9'), character('+'), ret}},
    // Everything else is swallowed whole.
    {"unknown tilde",
     "\x1b[99~"
     "h",
     {character('h')}},
    {"unknown final",
     "\x1b[5z"
     "i",
     {character('i')}},
    {"private sequence",
     "\x1b[?1;2c"
     "j",
     {character('j')}},
    {"intermediate byte",
     "\x1b[1 q"
     "k",
     {character('k')}},
    {"unknown ss3",
     "\x1bOz"
     "l",
     {character('l')}},
    {"unknown console key",
     "\x1b[[Z"
     "m",
     {character('m')}},
    {"broken off by a new sequence", "\x1b[1\x1b[A", {up}},
    {"endless parameters", "\x1b[" + std::string(100, '1') + "~n", {character('n')}},
    {"endless then a new key", "\x1b[" + std::string(40, '1') + "\x1bOP", {functionKey(1)}},
    {"unfinished csi at the end", "o\x1b[1;", {character('o')}},
    {"unfinished ss3 at the end", "p\x1bO", {character('p')}},
};

class DecodeTest : public testing::TestWithParam<Case> {};

TEST_P(DecodeTest, GivesTheKeysOfTheBytes) {
    EXPECT_EQ(decodeWhole(GetParam().bytes), GetParam().expected);
}

TEST_P(DecodeTest, GivesTheSameKeysWhenBytesArriveOneByOne) {
    EXPECT_EQ(decodeBytewise(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, DecodeTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& param) {
                             std::string name = param.param.name;
                             // Test names in gtest may hold only letters, digits and underscores,
                             // so "vt220 f1-f5" becomes vt220_f1_f5. Case names must still differ
                             // after this replacement, as gtest refuses duplicates.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(KeyDecoderTiming, EscWaitsForTheDelayBeforeItIsAKey) {
    KeyDecoder decoder;
    decoder.feed("\x1b");
    EXPECT_FALSE(decoder.hasKey());
    // A lone escape byte may still open a sequence, so the decoder reports it as pending, which
    // tells the caller that a timeout is due.
    EXPECT_TRUE(decoder.pending());
    decoder.timeout();
    EXPECT_EQ(decoder.takeKey(), esc);
    EXPECT_FALSE(decoder.pending());
    // Taking from an empty queue gives the empty key, so the Esc was delivered once.
    EXPECT_EQ(decoder.takeKey(), Key{});
}

// The sequence "\x1b[21~" is spread over four feeds, cut even inside its number, with no timeout
// between them. The 2 and the 1 must join into 21, which is F10 in the table above.
TEST(KeyDecoderTiming, SequenceCompletedBeforeTheDelayIsOneKey) {
    KeyDecoder decoder;
    decoder.feed("\x1b");
    decoder.feed("[");
    decoder.feed("2");
    EXPECT_FALSE(decoder.hasKey());
    decoder.feed("1~");
    EXPECT_EQ(decoder.takeKey(), functionKey(10));
    EXPECT_FALSE(decoder.pending());
}

TEST(KeyDecoderTiming, KeysComeOutInOrderAndOnlyOnce) {
    KeyDecoder decoder;
    // A single feed can queue several keys, here text on both sides of a function key; the O and P
    // belong to the sequence and must not come out as letters.
    decoder.feed("a\x1bOPb");
    EXPECT_EQ(decoder.takeKey(), character('a'));
    EXPECT_EQ(decoder.takeKey(), functionKey(1));
    EXPECT_EQ(decoder.takeKey(), character('b'));
    EXPECT_FALSE(decoder.hasKey());
}

// The timeout puts the decoder back to reading plain text. Had "5A" come before it, "\x1b[1;5A"
// would have been the Up key.
TEST(KeyDecoderTiming, UnfinishedSequenceAtTheDelayIsDroppedNotShownAsText) {
    KeyDecoder decoder;
    decoder.feed("\x1b[1;");
    decoder.timeout();
    EXPECT_FALSE(decoder.hasKey());
    decoder.feed("5A"); // the rest arriving late is plain text
    EXPECT_EQ(decoder.takeKey(), character('5'));
    EXPECT_EQ(decoder.takeKey(), character('A'));
}

TEST(KeyDecoderFlood, TakesTenThousandCharactersInOnePiece) {
    KeyDecoder decoder;
    std::string flood;
    // Cycling through the alphabet makes neighbouring keys differ, so a lost or swapped key shows
    // up.
    for (int i = 0; i < 10'000; ++i) flood += static_cast<char>('a' + i % 26);
    decoder.feed(flood);
    // ASSERT stops at the first wrong key; with EXPECT one lost key would report a failure for
    // nearly every key after it.
    for (int i = 0; i < 10'000; ++i) ASSERT_EQ(decoder.takeKey(), character(flood[i])) << i;
    EXPECT_FALSE(decoder.hasKey());
    EXPECT_FALSE(decoder.pending());
}

} // namespace
} // namespace platform::terminal
