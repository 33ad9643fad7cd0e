// Writes the golden pictures of the graphics tests into the folder given as the argument.
// The pictures are then looked at, and checked in only when they show what they should.
#include "testing/graphics/clock_pictures.h"
#include "testing/graphics/headless_graphics.h"
#include "testing/headless.h"

#include <cstdio>

using namespace platform::graphics;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    HeadlessGraphics backend;
    platform::FakeClock clock;
    platform::MemoryPrinter printer;
    GraphicsServices gfx(backend, clock, printer, ".");
    drawClockFacePicture(gfx);
    bool ok = gfx.savePng(folder / "clock_face.png");
    drawWideCirclesPicture(gfx);
    ok = gfx.savePng(folder / "wide_circles.png") && ok;
    return ok ? 0 : 1;
}
