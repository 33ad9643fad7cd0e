// The window back end on a display that refuses a request after the window was closed: the
// refused wake-up of the destroyed window is ignored, every other refusal still reaches the
// handler that was in place before. Each case runs in a child process that starts and ends the
// back end as the clock does (SDL puts back the error handler it found as it ends) and reports
// by its exit status.
#include "platform/graphics/sdl_backend.h"
#include "testing/horolux/x_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Xlib's macros (None, Status, ...) clash with other headers: it comes last, in this file alone.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace faults {
namespace {

struct Refusal {
    unsigned char errorCode;
    unsigned char requestCode;
    bool operator==(const Refusal&) const = default;
};

std::vector<Refusal> refusalsSeen;

int noteRefusal(Display*, XErrorEvent* error) {
    refusalsSeen.push_back({error->error_code, error->request_code});
    return 0;
}

// A message such as SDL sends to wake its own wait.
void sendWakeUp(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_TEST_WAKEUP", False);
    event.xclient.format = 8;
    XSendEvent(display, window, False, NoEventMask, &event);
}

struct RefusalCase {
    const char* name;
    std::function<void(Display*, Window destroyed)> request;
    std::vector<Refusal> passedOn; // to the handler that was in place before the back end
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

enum ChildStatus { asExpected = 0, otherRefusals = 1, noDisplay = 2 };

// In the child: the back end started and ended, then `c.request` on a destroyed window. Ends
// with _exit, past the leak check, which SDL's libraries would fail.
[[noreturn]] void runCase(const std::string& displayName, const RefusalCase& c) {
    XSetErrorHandler(&noteRefusal);
    ::setenv("DISPLAY", displayName.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    try {
        platform::graphics::makeWindowBackend("display refusals").reset();
    } catch (...) {
        ::_exit(noDisplay);
    }
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) ::_exit(noDisplay);
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, window);
    XSync(display, False);
    c.request(display, window);
    XSync(display, False);
    ::_exit(refusalsSeen == c.passedOn ? asExpected : otherRefusals);
}

class DisplayRefusal : public ::testing::TestWithParam<RefusalCase> {
  protected:
    horolux::e2e::XSession x;
};

TEST_P(DisplayRefusal, AfterTheWindowEndedOnlyItsWakeUpIsIgnored) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) runCase(x.display(), GetParam());
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), asExpected) << "1: other refusals passed on; 2: no display";
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DisplayRefusal,
    ::testing::Values(RefusalCase{"WakeUpOfTheClosedWindow", sendWakeUp, {}},
                      RefusalCase{"MappingTheClosedWindow",
                                  [](Display* d, Window w) { XMapWindow(d, w); },
                                  {{BadWindow, X_MapWindow}}},
                      RefusalCase{"WakeUpWithAnInvalidMask",
                                  [](Display* d, Window) {
                                      XEvent event{};
                                      event.xclient.type = ClientMessage;
                                      event.xclient.format = 8;
                                      XSendEvent(d, DefaultRootWindow(d), False, ~0L, &event);
                                  },
                                  {{BadValue, X_SendEvent}}}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace faults
