/*
 * Binds the framebuffer, text surface, event pump and console into one object, with the public
 * calls forwarding to Impl. Drawing and time calls first let the pump run trapped keys, then work
 * on the shared framebuffer, pen or clock. Pixels reach the back end only through show, which the
 * pump calls before it waits and the console calls through the bridge; it compares the change
 * count, palette and cursor with those last shown. Changing mode resets the picture, the text grid
 * and the pen position together.
 */
#include "platform/graphics/graphics.h"

#include "platform/colours.h"
#include "platform/time_date_texts.h"

#include "platform/graphics/draw_language.h"
#include "platform/graphics/event_pump.h"
#include "platform/graphics/font.h"
#include "platform/graphics/png_writer.h"
#include "platform/graphics/raster.h"
#include "platform/graphics/text_surface.h"

#include <cmath>

namespace platform::graphics {

namespace {

// Colours 1-3 of the two palettes of mode 1, in their low-intensity forms.
constexpr Colour paletteColours[2][3] = {{Colour::Green, Colour::Red, Colour::Brown},
                                         {Colour::Cyan, Colour::Magenta, Colour::LightGrey}};

// Unforced shows closer together than this are skipped, so a loop polling for keys does not
// present at each pass.
constexpr double pollFramePeriod = 1.0 / 60.0;

[[noreturn]] void illegal(const std::string& what) {
    throw IllegalFunctionCall{what};
}

// What ConsoleServices sees: the screen shown by the graphics back end, keys through the traps.
class ConsoleBridge : public ConsoleBackend {
  public:
    explicit ConsoleBridge(EventPump& pump, std::function<void()> show)
        : pump_(pump), show_(std::move(show)) {}
    void present(const CursorState&) override { show_(); }
    Key waitKey(int timeoutMs) override { return pump_.takeKey(timeoutMs); }

  private:
    EventPump& pump_;
    std::function<void()> show_;
};

} // namespace

struct GraphicsServices::Impl {
    Impl(GraphicsBackend& b, SystemClock& c, PrinterPort& printer, std::filesystem::path dataFolder)
        : backend(b), systemClock(c), font(loadCodePage437Font()), surface(fb, font),
          pump(b, [this](bool force) { show(force); }), bridge(pump, [this] { show(true); }),
          console(surface, bridge, printer, c, std::move(dataFolder)) {
        // Runs in the body because pen and mode, declared after the console, have their initial
        // values only now.
        selectMode(1);
        console.showCursor(false); // a graphics screen shows the cursor only while typing
        show(true);
    }

    void show(bool force) {
        const Palette p = currentPalette();
        const CursorState& cursor = console.cursor();
        // force skips only the frame limit below, not this check: an unchanged picture is not
        // presented again.
        if (fb.changeCount() == shownChanges && p == shownPalette && sameCursor(cursor)) return;
        const double now = backend.clock().now();
        // shownChanges stays as it was, so a change skipped here is still pending at the next
        // call.
        if (!force && now - shownAt < pollFramePeriod) return;
        if (cursor.visible) {
            backend.present(
                surface.withCursor(cursor.row, cursor.column, console.foreground().colour()), p);
        } else {
            backend.present(fb, p);
        }
        shownChanges = fb.changeCount();
        shownPalette = p;
        shownCursor = cursor;
        shownAt = now;
    }

    // Two hidden cursors match wherever they stand, so moving a hidden cursor causes no redraw.
    bool sameCursor(const CursorState& cursor) const {
        if (cursor.visible != shownCursor.visible) return false;
        return !cursor.visible ||
               (cursor.row == shownCursor.row && cursor.column == shownCursor.column);
    }

    Palette currentPalette() const {
        const std::uint32_t black = rgbOf(Colour::Black);
        const std::uint32_t white = rgbOf(Colour::White);
        // Mode 2 ignores background and palette; entries 2 and 3 only fill the array, as its
        // colours stop at 1.
        if (mode == 2) return {black, white, black, white};
        const auto& c = paletteColours[paletteIndex];
        return {rgbOf(background), rgbOf(c[0]), rgbOf(c[1]), rgbOf(c[2])};
    }

    void selectMode(int m) {
        if (m != 1 && m != 2) illegal("screen mode " + std::to_string(m));
        mode = m;
        fb.reset(m == 1 ? 320 : 640, 200);
        surface.setGeometry(m == 1 ? 40 : 80, maxColour());
        pen.x = fb.width() / 2;
        pen.y = fb.height() / 2;
        // Going from mode 1 to mode 2 turns pen colour 3 into 1; going back leaves it at 1.
        if (pen.colour > maxColour()) pen.colour = maxColour();
        console.clearScreen();
    }

    int maxColour() const { return mode == 1 ? 3 : 1; }
    PixelAspect aspect() const {
        return mode == 1 ? PixelAspect{1.2, 5.0 / 6.0} : PixelAspect{2.4, 5.0 / 12.0};
    }
    std::uint8_t colour(int c) const {
        if (c < 0 || c > maxColour()) illegal("colour " + std::to_string(c));
        return static_cast<std::uint8_t>(c);
    }

    void playMusic(std::string_view text) {
        pump.serviceTraps();
        // Room is awaited note by note. Handlers run during that wait, and one that throws leaves
        // the notes already pushed in the queue and the rest unqueued.
        for (const Note& n : parse(text)) {
            while (pump.music().full()) pump.waitUntil(pump.music().nextChange());
            pump.music().push(n);
        }
        waitInForeground();
    }

    bool queueMusic(std::string_view text) {
        ParsedMusic parsed = parseMusic(text, music);
        MusicQueue& queue = pump.music();
        // With 2040 notes in the queue, 8 more are accepted and 9 are refused. The new settings
        // are stored only after this check, so those of a refused text are dropped with its notes.
        if (queue.length() + parsed.notes.size() > musicBacklogLimit) return false;
        music = parsed.settings;
        for (const Note& n : parsed.notes) queue.push(n);
        waitInForeground();
        return true;
    }

    std::vector<Note> parse(std::string_view text) {
        ParsedMusic parsed = parseMusic(text, music);
        music = parsed.settings;
        return std::move(parsed.notes);
    }

    void waitInForeground() {
        // The end is read once, before the wait, so notes that a handler adds meanwhile do not
        // lengthen it.
        if (!music.background) pump.waitUntil(pump.music().endOfQueue());
    }

    // Members are built in this order: surface takes fb and font, and console takes surface and
    // bridge, so those must come first.
    GraphicsBackend& backend;
    SystemClock& systemClock;
    Framebuffer fb;
    Font font;
    GraphicsTextSurface surface;
    EventPump pump;
    ConsoleBridge bridge;
    ConsoleServices console;
    Pen pen;
    MusicSettings music;
    int mode = 1;
    Colour background = Colour::Black;
    int paletteIndex = 0;
    bool keyLegendHidden = false;
    // Set so that the first show finds a difference and presents.
    std::uint64_t shownChanges = ~std::uint64_t{0};
    Palette shownPalette{};
    CursorState shownCursor{1, 1, false};
    double shownAt = -1e9;
};

GraphicsServices::GraphicsServices(GraphicsBackend& backend, SystemClock& clock,
                                   PrinterPort& printer, std::filesystem::path dataFolder)
    : impl_(std::make_unique<Impl>(backend, clock, printer, std::move(dataFolder))) {}

GraphicsServices::~GraphicsServices() = default;

ConsoleServices& GraphicsServices::console() {
    return impl_->console;
}

void GraphicsServices::setScreenMode(int mode) {
    impl_->selectMode(mode);
}
int GraphicsServices::screenMode() const {
    return impl_->mode;
}

void GraphicsServices::setColour(Colour background, int palette) {
    if (palette < 0 || palette > 1) illegal("palette " + std::to_string(palette));
    impl_->background = background;
    // No pixel changes here; the next show finds the palette different and presents again.
    impl_->paletteIndex = palette;
}

void GraphicsServices::setTextWidth(int columns) {
    if (columns != 40 && columns != 80) illegal("text width " + std::to_string(columns));
    // Even when the width is already right, this clears the screen and centres the pen.
    impl_->selectMode(columns == 40 ? 1 : 2);
}

void GraphicsServices::hideKeyLegend() {
    impl_->keyLegendHidden = true;
}

void GraphicsServices::drawCircle(int x, int y, int r, int colour) {
    // Handlers come first, so the colour is checked against the mode they leave behind.
    impl_->pump.serviceTraps();
    const std::uint8_t c = impl_->colour(colour);
    if (r < 0 || r > 32767) illegal("radius " + std::to_string(r));
    const double vertical = impl_->mode == 1 ? 5.0 / 6.0 : 5.0 / 12.0;
    // Pixels are taller than wide: r = 100 gives a vertical radius of 83 in mode 1 and 42 in mode
    // 2.
    drawEllipse(impl_->fb, x, y, r, static_cast<int>(std::lround(r * vertical)), c);
    impl_->pen.x = x;
    impl_->pen.y = y;
}

void GraphicsServices::fillArea(int dx, int dy, int fill, int border) {
    impl_->pump.serviceTraps();
    const std::uint8_t f = impl_->colour(fill);
    const std::uint8_t b = impl_->colour(border);
    // The colours have been checked by now, so an illegal one leaves the pen in place. The
    // relative move stays in force after the fill; a point outside the screen fills nothing.
    impl_->pen.x += dx;
    impl_->pen.y += dy;
    floodFill(impl_->fb, impl_->pen.x, impl_->pen.y, f, b);
}

void GraphicsServices::drawCommands(std::string_view text) {
    impl_->pump.serviceTraps();
    runDrawCommands(text, impl_->pen, impl_->fb, impl_->aspect(), impl_->maxColour());
}

int GraphicsServices::currentX() const {
    return impl_->pen.x;
}
int GraphicsServices::currentY() const {
    return impl_->pen.y;
}

void GraphicsServices::trapKey(int n, std::function<void()> handler) {
    impl_->pump.traps().setHandler(n, std::move(handler));
}
void GraphicsServices::enableKeyTrap(int n) {
    impl_->pump.traps().enable(n);
}
void GraphicsServices::disableKeyTrap(int n) {
    impl_->pump.traps().disable(n);
}
void GraphicsServices::serviceTraps() {
    impl_->pump.serviceTraps();
}

void GraphicsServices::playMusic(std::string_view text) {
    impl_->playMusic(text);
}
bool GraphicsServices::queueMusic(std::string_view text) {
    return impl_->queueMusic(text);
}
std::size_t GraphicsServices::musicQueueLength() {
    return impl_->pump.music().length();
}
const std::vector<Note>& GraphicsServices::musicHistory() const {
    return impl_->pump.music().history();
}

ClockTime GraphicsServices::clockTime() {
    impl_->pump.serviceTraps();
    // Read after the handlers, so the time they took is included.
    return impl_->systemClock.now();
}

std::string GraphicsServices::currentTime() {
    impl_->pump.serviceTraps();
    return formatTime(impl_->systemClock.now(), TimeLayout::TwoDigitFields);
}

std::string GraphicsServices::currentDate() {
    impl_->pump.serviceTraps();
    return formatDate(impl_->systemClock.now(), DateLayout::MonthFirst);
}

void GraphicsServices::idle(int timeoutMs) {
    impl_->pump.idle(timeoutMs);
}

const Framebuffer& GraphicsServices::framebuffer() const {
    return impl_->fb;
}
Palette GraphicsServices::palette() const {
    return impl_->currentPalette();
}
// Writes the framebuffer as it stands, whether or not it has been shown.
bool GraphicsServices::savePng(const std::filesystem::path& file) const {
    return writePng(impl_->fb, impl_->currentPalette(), file);
}

} // namespace platform::graphics
