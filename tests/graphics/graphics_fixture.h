#pragma once
// Graphics services on the headless back end with a fake system clock.
#include "platform/graphics/graphics.h"
#include "testing/graphics/headless_graphics.h"
#include "testing/headless.h"

#include <gtest/gtest.h>

namespace platform::graphics {

struct GraphicsFixture : ::testing::Test {
    HeadlessGraphics backend;
    FakeClock clock;
    MemoryPrinter printer;
    GraphicsServices gfx{backend, clock, printer, "."};

    const Framebuffer& fb() const { return gfx.framebuffer(); }
    int countColour(std::uint8_t c) const {
        int n = 0;
        for (auto p : fb().pixels()) n += p == c;
        return n;
    }
};

} // namespace platform::graphics
