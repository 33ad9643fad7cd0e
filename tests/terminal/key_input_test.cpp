// Reading keys from a file descriptor: blocking, time-outs, the escape delay, a vanished terminal.
#include "platform/terminal/key_input.h"
#include "platform/terminal/wake_pipe.h"

#include "platform/interrupt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace platform::terminal {
namespace {

class KeyInputTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(::pipe(fds_), 0); }
    void TearDown() override {
        ::close(fds_[0]);
        if (fds_[1] >= 0) ::close(fds_[1]);
        clearInterrupt();
    }
    void type(std::string_view bytes) {
        ASSERT_EQ(::write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void hangUp() {
        ::close(fds_[1]);
        fds_[1] = -1;
    }
    int fds_[2] = {-1, -1};
};

TEST_F(KeyInputTest, GivesTypedKeysInOrder) {
    KeyInput input(fds_[0]);
    type("a\x1b[B");
    EXPECT_EQ(input.wait(-1), Key::character('a'));
    EXPECT_EQ(input.wait(-1), keys::Down);
}

TEST_F(KeyInputTest, NothingTypedGivesEmptyAfterTheTimeout) {
    KeyInput input(fds_[0]);
    EXPECT_EQ(input.wait(0), Key{});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(input.wait(30), Key{});
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    EXPECT_FALSE(interruptPending());
}

TEST_F(KeyInputTest, BlockingWaitGivesAnEscAfterTheDelay) {
    KeyInput input(fds_[0]);
    type("\x1b");
    EXPECT_EQ(input.wait(-1), keys::Esc);
}

// A program that only looks for keys, again and again, must still get its Esc: the delay runs
// from the byte's arrival, not from each look.
TEST_F(KeyInputTest, LookingAgainAndAgainStillGetsTheEsc) {
    KeyInput input(fds_[0]);
    type("\x1b");
    Key key;
    for (int look = 0; look < 200 && key.isNone(); ++look) {
        key = input.wait(0);
        if (key.isNone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(key, keys::Esc);
}

// A signal whose handler ran just before the wait began must still end the wait at once.
TEST_F(KeyInputTest, SignalJustBeforeTheWaitEndsItAtOnce) {
    KeyInput input(fds_[0]);
    openWakePipe();
    wakeFromSignal();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(input.wait(5'000), Key{});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    type("k"); // and the next wait waits for keys again
    EXPECT_EQ(input.wait(5'000), Key::character('k'));
}

TEST_F(KeyInputTest, TerminalGoneAsksTheProgramToEnd) {
    KeyInput input(fds_[0]);
    hangUp();
    EXPECT_EQ(input.wait(-1), Key{});
    EXPECT_TRUE(interruptPending());
    EXPECT_THROW(throwIfInterrupted(), ProgramExit);
}

} // namespace
} // namespace platform::terminal
