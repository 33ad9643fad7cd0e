// graphics_demo: the demo scene in a window. Prints what it shows on stdout, one line each, so
// a test that drives it with keys knows when to look.
#include "demo_scene.h"
#include "platform/graphics/sdl_backend.h"
#include "platform/real_clock.h"
#include "testing/headless.h"

#include <cstdio>
#include <exception>

int main() {
    using namespace platform::graphics;
    try {
        auto backend = makeWindowBackend("graphics demo");
        platform::RealSystemClock clock;
        platform::MemoryPrinter printer;
        GraphicsServices gfx(*backend, clock, printer, ".");
        runDemo(gfx, [](std::string_view line) {
            std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
            std::fflush(stdout);
        });
    } catch (const platform::ProgramExit& e) {
        return e.status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "graphics_demo: %s\n", e.what());
        return 1;
    }
    return 0;
}
