#pragma once
// GraphicsServices: screen modes, our own circle, flood fill and drawing language on an indexed
// framebuffer, text on the graphics grid, function-key traps, music and the time and date.
#include "platform/console.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::graphics {

// Indexed pixels: 320 x 200 (mode 1, colours 0-3) or 640 x 200 (mode 2, colours 0-1).
class Framebuffer {
  public:
    void reset(int width, int height); // all pixels 0
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t pixel(int x, int y) const;      // 0 outside
    void set(int x, int y, std::uint8_t colour); // ignored outside
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint64_t changeCount() const { return changes_; }

  private:
    int width_ = 320;
    int height_ = 200;
    std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(320 * 200, 0);
    std::uint64_t changes_ = 0;
};

// RGB of each colour index in the current mode and palette.
using Palette = std::array<std::uint32_t, 4>; // 0xRRGGBB

// Seconds on a monotonic clock; the headless back end's is a fake that moves only when the
// program waits, so music schedules are checked without real time passing.
class MonotonicClock {
  public:
    virtual ~MonotonicClock() = default;
    virtual double now() = 0;
    virtual void sleepUntil(double t) = 0; // may return early when an event comes
};

// One note or rest as the music service plays it.
struct Note {
    double frequencyHz = 0;     // 0 for a rest
    double lengthSeconds = 0;   // the whole place in the queue
    double soundingSeconds = 0; // the part that sounds (legato, normal, staccato)
    double startSeconds = 0;    // on the MonotonicClock, filled in when it starts
};

// Shows the framebuffer and delivers keys (the same Key form as readKey).
class GraphicsBackend {
  public:
    virtual ~GraphicsBackend() = default;
    virtual void present(const Framebuffer& fb, const Palette& palette) = 0;
    // None after timeoutMs (0: only look; < 0: no limit), or once a signal asked the program to
    // end (platform::interruptPending).
    virtual Key waitKey(int timeoutMs) = 0;
    virtual MonotonicClock& clock() = 0;
    virtual void startNote(const Note& note) = 0; // sound output; silent back ends ignore it
    virtual bool windowClosed() const { return false; }
};

// Thrown by the drawing, music and key-trap calls for arguments they cannot carry out: a real
// error, reported by the program's entry as "Illegal function call: <what was wrong>".
struct IllegalFunctionCall : std::runtime_error {
    explicit IllegalFunctionCall(const std::string& what)
        : std::runtime_error("Illegal function call: " + what) {}
};

// Calls marked "Runs key traps" first run the handlers of trapped function keys that came, so
// they may leave by whatever exit a handler throws (platform/non_local_exits.h); every call that
// waits for the back end may also throw ProgramExit when the window is closed or a signal asked
// the program to end.
class GraphicsServices {
  public:
    // The console's printer calls go to `printer`, which must outlive the services.
    GraphicsServices(GraphicsBackend& backend, SystemClock& clock, PrinterPort& printer,
                     std::filesystem::path dataFolder);
    ~GraphicsServices();

    // Text calls of ConsoleServices on the graphics grid (40 x 25 or 80 x 25, 8 x 8 cells). Its
    // key reads run key traps, and its printer calls may run the error handler.
    ConsoleServices& console();

    void setScreenMode(int mode); // 1: 320 x 200, 4 colours, 40 columns; 2: 640 x 200, 80 columns
    int screenMode() const;
    void setColour(Colour background, int palette); // palette 0 or 1
    void setTextWidth(int columns);                 // 80 from mode 1 selects mode 2
    void hideKeyLegend();

    // Runs key traps.
    void drawCircle(int x, int y, int r, int colour);
    void fillArea(int dx, int dy, int fill, int border);
    void drawCommands(std::string_view text);
    int currentX() const;
    int currentY() const;

    // Function keys 1-10. A trapped key never reaches readKey; its handler runs at the next
    // service call (readKey, waitKey, readLine, the time and date texts, drawing, music waits)
    // and either returns (resume) or throws (restart at the point the program names).
    void trapKey(int n, std::function<void()> handler);
    void enableKeyTrap(int n);
    void disableKeyTrap(int n);
    void serviceTraps(); // runs key traps; buffers other keys

    // Runs key traps, also while it waits for room in the queue or for foreground music to end.
    void playMusic(std::string_view text);
    // Like playMusic, but background notes never wait for room: those that find the 32 places
    // taken wait behind them and move up as notes end, so the caller goes on at once. No trap
    // handler runs in it. False, and nothing queued, when more than musicBacklogLimit notes
    // would then wait.
    [[nodiscard]] bool queueMusic(std::string_view text);
    static constexpr std::size_t musicBacklogLimit = 2048;
    std::size_t musicQueueLength();                // notes waiting or playing
    const std::vector<Note>& musicHistory() const; // the notes started lately (for tests)

    // Each runs key traps.
    ClockTime clockTime();     // the system clock's time of day and date
    std::string currentTime(); // "hh:mm:ss"
    std::string currentDate(); // "mm-dd-yyyy"

    // Shows the screen and sleeps until a key or window event comes or timeoutMs pass, so a
    // polling loop can idle between passes without burning a core. Runs key traps.
    void idle(int timeoutMs);

    const Framebuffer& framebuffer() const;
    Palette palette() const;
    [[nodiscard]] bool savePng(const std::filesystem::path& file) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform::graphics
