#include "platform/graphics/display_errors.h"

// Xlib's macros (None, Status, ...) clash with other headers: it stays in this file alone.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace platform::graphics {
namespace {

// Set once, before the handler below can be called.
XErrorHandler handlerBefore = nullptr;

int onDisplayError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return handlerBefore ? handlerBefore(display, error) : 0;
}

} // namespace

void ignoreWakeUpsOfAClosedWindow() {
    static const bool installed = [] {
        handlerBefore = XSetErrorHandler(&onDisplayError);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace platform::graphics
