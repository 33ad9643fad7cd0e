// Function-key traps: where handlers run, resuming and restarting handlers, disabled traps.
#include "graphics_fixture.h"

namespace platform::graphics {
namespace {

// Thrown by a handler to give up whatever was running. It passes through the service call that ran
// the handler and out to the caller, which here is the test.
struct Restart {};

// Key 3 has a handler that counts and returns, so the interrupted call goes on; key 2 has one that
// throws, so the call is abandoned. Tests that call trapKey again for key 3 replace the handler,
// and the trap stays enabled.
struct TrapFixture : GraphicsFixture {
    int runs = 0;
    void SetUp() override {
        gfx.trapKey(3, [this] { ++runs; });
        gfx.trapKey(2, [] { throw Restart{}; });
        gfx.enableKeyTrap(3);
        gfx.enableKeyTrap(2);
    }
    // Time comes from the back end's clock, which waits and pressAt go by, and not from the
    // fixture's own clock member.
    double now() { return backend.clock().now(); }
};

TEST_F(TrapFixture, ATrappedKeyRunsItsHandlerAndNeverReachesReadKey) {
    backend.press(Key::function(3));
    // An empty Key means that no key was waiting: the trap has taken the press.
    EXPECT_EQ(gfx.console().readKey(), Key{});
    EXPECT_EQ(runs, 1);
}

TEST_F(TrapFixture, ADisabledTrapLetsTheKeyReachReadKey) {
    gfx.disableKeyTrap(3);
    backend.press(Key::function(3));
    EXPECT_EQ(gfx.console().readKey(), Key::function(3));
    EXPECT_EQ(runs, 0);
    // Enabling is enough here: the handler set in SetUp is kept while the trap is disabled.
    gfx.enableKeyTrap(3);
    backend.press(Key::function(3));
    EXPECT_EQ(gfx.console().readKey(), Key{});
    EXPECT_EQ(runs, 1);
}

TEST_F(TrapFixture, UntrappedFunctionKeysArriveAsZeroAndTheirScanCode) {
    for (int n : {1, 9, 10}) {
        backend.press(Key::function(n));
        // Function key n arrives as scan code 58 + n, so key 1 gives 59 and key 10 gives 68.
        EXPECT_EQ(gfx.console().readKey(), Key::extended(58 + n)) << n;
    }
    EXPECT_EQ(runs, 0);
}

TEST_F(TrapFixture, OtherKeysAroundATrappedOneKeepTheirOrder) {
    backend.type("a");
    backend.press(Key::function(3));
    backend.type("b");
    gfx.currentTime(); // a service call: the handler runs, the letters wait
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(gfx.console().readKey(), Key::character('a'));
    EXPECT_EQ(gfx.console().readKey(), Key::character('b'));
    EXPECT_EQ(gfx.console().readKey(), Key{});
}

// The calls are chosen to return without waiting: "mb" queues no note and idle gets 0. The press
// is made just before each call, so only that call can have run the handler.
TEST_F(TrapFixture, HandlersRunAtEachKindOfServiceCall) {
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"readKey", [&] { gfx.console().readKey(); }},
        {"clockTime", [&] { gfx.clockTime(); }},
        {"currentTime", [&] { gfx.currentTime(); }},
        {"currentDate", [&] { gfx.currentDate(); }},
        {"drawCommands", [&] { gfx.drawCommands("BU1"); }},
        {"drawCircle", [&] { gfx.drawCircle(50, 50, 5, 3); }},
        {"fillArea", [&] { gfx.fillArea(0, 0, 1, 3); }},
        {"playMusic", [&] { gfx.playMusic("mb"); }},
        {"idle", [&] { gfx.idle(0); }},
    };
    for (const auto& [name, call] : calls) {
        runs = 0;
        backend.press(Key::function(3));
        call();
        EXPECT_EQ(runs, 1) << name;
    }
}

// One pass of a polling loop: a line, a note in the foreground (half a second), another line.
void pass(GraphicsServices& gfx) {
    // The first line ends at x = 15 and the second would go on to x = 20, so pixel 16,10 tells
    // whether the part after the note ran.
    gfx.drawCommands("C3 BM10,10 R5");
    gfx.playMusic("mf t120 l4 c");
    gfx.drawCommands("R5");
}

TEST_F(TrapFixture, AResumingHandlerLeavesThePassIntact) {
    double ranAt = -1;
    gfx.trapKey(3, [&] {
        ++runs;
        ranAt = now();
        gfx.drawCircle(100, 100, 10, 1); // handlers use the services too, the point included
    });
    // The press falls in the middle of the half-second note. The handler must run at that moment
    // and not when the note ends, and the note must still end at 0.5.
    backend.pressAt(0.25, Key::function(3));
    pass(gfx);
    EXPECT_EQ(runs, 1);
    EXPECT_DOUBLE_EQ(ranAt, 0.25);
    EXPECT_DOUBLE_EQ(now(), 0.5);
    EXPECT_EQ(fb().pixel(15, 10), 3);
    // The circle is flattened by 5/6 in this mode: a radius of 10 reaches 8.33 rows up, so its top
    // is at y = 92.
    EXPECT_EQ(fb().pixel(100, 92), 1);
}

TEST_F(TrapFixture, ARestartingHandlerAbandonsThePass) {
    backend.pressAt(0.25, Key::function(2));
    EXPECT_THROW(pass(gfx), Restart);
    EXPECT_DOUBLE_EQ(now(), 0.25);
    EXPECT_EQ(fb().pixel(15, 10), 3);
    EXPECT_EQ(fb().pixel(16, 10), 0) << "the rest of the pass never ran";
}

TEST_F(TrapFixture, ARestartingHandlerAbandonsALineEntryAndLeavesLaterKeys) {
    backend.type("12");
    backend.press(Key::function(2));
    backend.type("34\r");
    EXPECT_THROW(gfx.console().readLine("", true, false), Restart);
    // The 12 typed before the trapped key is lost with the abandoned entry, but the keys after it
    // stay queued for the next one.
    EXPECT_EQ(gfx.console().readLine("", true, false), "34");
}

TEST_F(TrapFixture, AResumingHandlerKeepsTheLineBeingTyped) {
    backend.type("12");
    backend.press(Key::function(3));
    backend.type("34\r");
    EXPECT_EQ(gfx.console().readLine("", true, false), "1234");
    EXPECT_EQ(runs, 1);
}

// The tune has 34 notes and the queue 33 places, so the first call returns at 0.5 and the second
// then waits for a place for each note. At 2.75 five notes have ended and the queue is full again
// with 33.
TEST_F(TrapFixture, ARestartingHandlerAbandonsAWaitForMusicRoom) {
    const char* alarm = "mb ml t120 o1 c<bagfedc>c<bagfedc>c<afdb>c<gedc>c<bagfedc.";
    gfx.playMusic(alarm);
    backend.pressAt(2.75, Key::function(2));
    EXPECT_THROW(gfx.playMusic(alarm), Restart);
    EXPECT_DOUBLE_EQ(now(), 2.75);
    EXPECT_EQ(gfx.musicQueueLength(), 33u);
    gfx.idle(1000); // what was queued plays on
    // During this second two more notes end, at 3.0 and 3.5, which leaves 31: the throw stopped
    // the waiting call but not the music.
    EXPECT_EQ(gfx.musicQueueLength(), 31u);
}

TEST_F(TrapFixture, TheSameKeyDuringItsHandlerRunsOnceMoreAfterIt) {
    int depth = 0, deepest = 0;
    std::vector<double> starts;
    gfx.trapKey(4, [&] {
        starts.push_back(now());
        deepest = std::max(deepest, ++depth);
        gfx.playMusic("mf t120 l4 c");
        --depth;
    });
    gfx.enableKeyTrap(4);
    backend.press(Key::function(4));
    // This press comes while the handler is waiting for its own note. It must be held until the
    // handler returns at 0.5, so the handler starts twice but is never nested.
    backend.pressAt(0.2, Key::function(4));
    gfx.serviceTraps();
    EXPECT_EQ(starts, (std::vector<double>{0.0, 0.5}));
    EXPECT_EQ(deepest, 1);
}

TEST_F(TrapFixture, AnotherKeyCanLeaveARunningHandler) {
    bool finished = false;
    gfx.trapKey(4, [&] {
        gfx.playMusic("mf t120 l4 c");
        finished = true;
    });
    gfx.enableKeyTrap(4);
    backend.press(Key::function(4));
    backend.pressAt(0.2, Key::function(2));
    // Key 2 is served inside the wait of key 4's handler, so Restart unwinds both handlers and the
    // line after the note is never reached.
    EXPECT_THROW(gfx.serviceTraps(), Restart);
    EXPECT_FALSE(finished);
    // Leaving by an exception must also end the state that holds back key 4 while its handler
    // runs. Otherwise this press would stay held and finished would remain false.
    backend.press(Key::function(4)); // the interrupted trap works again
    gfx.serviceTraps();
    EXPECT_TRUE(finished);
}

TEST_F(TrapFixture, KeyNumbersOutsideOneToTenAreErrors) {
    // The values lie just outside both ends of the range, plus a negative one. All three calls
    // must check the number, not only the one that stores a handler.
    for (int n : {0, 11, -1}) {
        EXPECT_THROW(gfx.trapKey(n, [] {}), IllegalFunctionCall) << n;
        EXPECT_THROW(gfx.enableKeyTrap(n), IllegalFunctionCall) << n;
        EXPECT_THROW(gfx.disableKeyTrap(n), IllegalFunctionCall) << n;
    }
}

} // namespace
} // namespace platform::graphics
