// Input no keyboard sends on purpose: the demo neither crashes nor shows it.
#include "tests/e2e/demo_fixture.h"
#include "tests/support/case_names.h"

namespace e2e {
namespace {

// Feeds the running demo bytes that form no usable key and checks that it still reacts with its
// screen intact. The parameterised test sends such bytes and then a plain key, so the key's status
// line shows that everything before it was consumed. A second test floods the line prompt instead.
struct GarbageCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const GarbageCase& c, std::ostream* os) {
    *os << c.name;
}

class DemoGarbage : public DemoTest, public testing::WithParamInterface<GarbageCase> {};

TEST_P(DemoGarbage, IsSwallowedAndTheScreenStaysRight) {
    startDemo();
    session.send(GetParam().bytes);
    session.send("z"); // a plain key after the garbage still arrives as itself
    ASSERT_TRUE(waitForKeyLine("char 122")) << session.screenText();
    expectScreenIntact();
    // A sequence wrongly decoded as Up or Down would have moved the highlight off item 1.
    EXPECT_EQ(highlightedItem(), 1);
    for (const char* shown : {"[", "~", "\xef\xbf\xbd"}) // no piece of a sequence, no U+FFFD
        EXPECT_FALSE(session.textAt(22, 1, 80).find(shown) != std::string::npos) << shown;
}

// The last case passes the length 5 because its third byte is zero: built from the bare literal,
// the string would end after two bytes.
INSTANTIATE_TEST_SUITE_P(
    Input, DemoGarbage,
    testing::Values(GarbageCase{"invalid utf8", "\xff\xfe\xc0\xaf\xed\xa0\x80\x80\x80"},
                    GarbageCase{"unknown sequences", "\x1b[99~\x1b[?1;2c\x1b[5z\x1bOz\x1b[[Z"},
                    GarbageCase{"mouse report", "\x1b[<0;12;7M"},
                    GarbageCase{"endless parameters", "\x1b[" + std::string(200, '9') + "~"},
                    GarbageCase{"control characters", std::string("\x01\x02\x00\x1a\x1c", 5)}),
    testing_support::ReadableName());

TEST_F(DemoTest, FloodIntoReadLineKeepsTheFirst255AndTheScreen) {
    startDemo();
    session.send(key::enter());
    ASSERT_TRUE(session.waitForText("Line? ", 22));
    std::string flood;
    for (int i = 0; i < 10'000; ++i) flood += static_cast<char>('a' + i % 26);
    session.send(flood + "\xff\x1b[99~" + key::enter());
    // Row 9 shows the length of the line that was read, so 10,000 letters must come back as 255.
    ASSERT_TRUE(session.waitForText("255 characters", 9, 10'000)) << session.screenText();
    EXPECT_EQ(session.textAt(8, 46, 27), flood.substr(0, 27));
    expectScreenIntact();
    session.send(key::down()); // still reacting
    EXPECT_TRUE(session.waitFor([&](const PtySession&) { return highlightedItem() == 2; }));
}

} // namespace
} // namespace e2e
