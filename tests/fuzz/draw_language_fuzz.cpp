// The drawing language on the framebuffer: whatever the text, every pixel written is a valid
// framebuffer access in a colour of the mode, and the pen stays sane from one text to the next
// (colour of the mode, turn within -360..360, current point within the reachable range).
#include "fuzz_check.h"
#include "platform/graphics/draw_language.h"

#include <algorithm>

namespace {

using namespace platform::graphics;

struct Mode {
    int width;
    int maxColour;
    PixelAspect aspect;
};
constexpr Mode modes[2] = {{320, 3, {1.2, 5.0 / 6.0}}, {640, 1, {2.4, 5.0 / 12.0}}};
constexpr int height = 200;
constexpr int reach = 65536; // how far off the screen the pen may go

void checkPixels(const Framebuffer& fb, const Mode& mode) {
    fuzz::require(std::all_of(fb.pixels().begin(), fb.pixels().end(),
                              [&](std::uint8_t p) { return p <= mode.maxColour; }),
                  "every pixel has a colour of the mode");
}

void checkState(const Framebuffer& fb, const Pen& pen, const Mode& mode) {
    fuzz::require(fb.width() == mode.width && fb.height() == height, "the mode keeps its size");
    fuzz::require(fb.pixels().size() == static_cast<std::size_t>(mode.width) * height,
                  "the framebuffer keeps its pixel count");
    fuzz::require(pen.colour >= 0 && pen.colour <= mode.maxColour, "the pen colour is valid");
    fuzz::require(pen.turnDegrees >= -360 && pen.turnDegrees <= 360, "the turn is -360..360");
    fuzz::require(std::abs(pen.x) <= reach && std::abs(pen.y) <= reach, "the pen stays in reach");
}

} // namespace

// Byte 0 picks the mode; the rest is drawing texts, one per line, run one after another.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const Mode& mode = modes[data[0] & 1];
    Framebuffer fb;
    fb.reset(mode.width, height);
    Pen pen{mode.width / 2, height / 2, mode.maxColour, 0};
    std::string_view texts = fuzz::asText(data + 1, size - 1);
    while (!texts.empty()) {
        const std::size_t end = std::min(texts.find('\n'), texts.size());
        try {
            runDrawCommands(texts.substr(0, end), pen, fb, mode.aspect, mode.maxColour);
        } catch (const IllegalFunctionCall&) {
            // Refused text is reported to the program; what came before it stays drawn.
        }
        checkState(fb, pen, mode);
        texts.remove_prefix(std::min(end + 1, texts.size()));
    }
    checkPixels(fb, mode);
    return 0;
}
