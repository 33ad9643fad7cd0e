#pragma once
// The window back end: the framebuffer in an SDL2 window scaled to 4:3, keys from the keyboard,
// notes as a square wave, timed by the steady clock.
#include "platform/graphics/graphics.h"

#include <memory>
#include <stdexcept>

namespace platform::graphics {

// Thrown when no window can be opened (no display).
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SteadyClock : public MonotonicClock {
  public:
    double now() override;
    void sleepUntil(double t) override;
};

// The back end of a program in a window titled `title`, closed when the object ends.
std::unique_ptr<GraphicsBackend> makeWindowBackend(const char* title);

} // namespace platform::graphics
