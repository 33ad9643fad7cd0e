#pragma once
// The demo run headless with scripted keys: the picture at each line it reports.
#include "demo_scene.h"
#include "testing/graphics/headless_graphics.h"
#include "testing/headless.h"

#include <map>
#include <string>

namespace platform::graphics {

struct Snapshot {
    Framebuffer fb;
    Palette palette;
};

// Types `letters`, presses F3, then Esc, and keeps the picture at every report.
inline std::map<std::string, Snapshot> runDemoHeadless(std::string_view letters) {
    HeadlessGraphics backend;
    FakeClock clock;
    MemoryPrinter printer;
    GraphicsServices gfx(backend, clock, printer, ".");
    backend.type(letters);
    backend.pressAt(1.0, Key::function(3));
    backend.pressAt(2.0, keys::Esc);
    std::map<std::string, Snapshot> shots;
    runDemo(gfx, [&](std::string_view line) {
        shots[std::string(line)] = {gfx.framebuffer(), gfx.palette()};
    });
    return shots;
}

} // namespace platform::graphics
