/*
 * Turns a decimal window id into a close request on a short-lived display connection; true means
 * the request was sent, not that the window closed.
 */
#include "tests/faults_e2e/window_close.h"

// Xlib's macros (None, Status, ...) clash with other headers: it stays in this file alone.
#include <X11/Xlib.h>

#include <cstdlib>

namespace faults {

bool askWindowToClose(const std::string& displayName, const std::string& window) {
    char* end = nullptr;
    const Window id = std::strtoul(window.c_str(), &end, 10);
    // "12x" stops at the x and is refused; "" would pass the end test as id 0.
    if (window.empty() || *end != '\0') return false;
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Closing also flushes the event, which XSendEvent only queued.
    XCloseDisplay(display);
    return sent != 0;
}

} // namespace faults
