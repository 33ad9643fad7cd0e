#include "platform/graphics/sdl_backend.h"

#include "platform/graphics/display_errors.h"
#include "platform/graphics/sdl_audio.h"
#include "platform/graphics/sdl_keys.h"
#include "platform/graphics/window_picture.h"
#include "platform/interrupt.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::graphics {

double SteadyClock::now() {
    static const auto origin = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
}

void SteadyClock::sleepUntil(double t) {
    const double left = t - now();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

namespace {

// The window shows a 4:3 picture: 320 x 200 and 640 x 200 pixels both fill it, so a circle
// with the mode's aspect looks round.
constexpr int windowWidth = 960;
constexpr int windowHeight = 720;
constexpr double pumpGapSeconds = 0.002;
constexpr int signalSliceMs = 250; // the longest a request to end waits to be seen

class SdlBackend : public GraphicsBackend {
  public:
    explicit SdlBackend(const char* title) : title_(title) {
        // The picture is drawn into the window's own surface: without a GL context in between,
        // which on a display without a graphics card costs some ten times as much per frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // SDL's own wake-ups must not end the program as its window closes. Set before SDL
        // starts: as it ends, it puts back the handler it found, and only then closes the
        // connection whose refused wake-up is reported.
        ignoreWakeUpsOfAClosedWindow();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display for the window");
        window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   windowWidth, windowHeight, SDL_WINDOW_RESIZABLE);
        if (!window_) fail("cannot open the window");
        SDL_StartTextInput();
    }
    ~SdlBackend() override {
        audio_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit(); // the window closes with the program
    }
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void present(const Framebuffer& fb, const Palette& palette) override {
        picture_.show(window_, fb, palette);
    }

    Key waitKey(int timeoutMs) override {
        if (timeoutMs == 0) {
            look();
        } else {
            waitForKey(timeoutMs);
        }
        if (keys_.empty()) return {};
        Key k = keys_.front();
        keys_.pop_front();
        return k;
    }

    MonotonicClock& clock() override { return clock_; }
    void startNote(const Note& note) override { audio().play(note); }
    bool windowClosed() const override { return closed_; }

  private:
    [[noreturn]] static void fail(const char* what) {
        throw WindowError(std::string(what) + ": " + SDL_GetError());
    }

    // A look without waiting. Asking the display for new events costs a round trip, and a
    // polling program looks several times a pass: within a couple of milliseconds of the last
    // request only the events already received are read.
    void look() {
        const double now = clock_.now();
        if (now - lastPump_ >= pumpGapSeconds) {
            SDL_PumpEvents();
            lastPump_ = now;
        }
        SDL_Event e;
        while (keys_.empty() &&
               SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
            handle(e);
        }
    }

    // Blocks in SDL_WaitEventTimeout, which sleeps in the display connection until an event
    // or the timeout: an idle window costs no processor time. A signal does not end SDL's wait,
    // so a long wait is taken in slices, and a request to end is seen within one of them.
    void waitForKey(int timeoutMs) {
        const double deadline = timeoutMs < 0 ? 0 : clock_.now() + timeoutMs / 1000.0;
        while (keys_.empty() && !closed_ && !interruptPending()) {
            int ms = signalSliceMs;
            if (timeoutMs >= 0) {
                // Rounded up: a wait cut to 0 ms would return at once and be asked again.
                ms = static_cast<int>(std::ceil((deadline - clock_.now()) * 1000.0));
                if (ms <= 0) return;
            }
            SDL_Event e;
            const int got = SDL_WaitEventTimeout(&e, std::min(ms, signalSliceMs));
            lastPump_ = clock_.now();
            if (got) handle(e);
        }
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_KEYDOWN:
            push(keyFromKeyDown(e.key));
            break;
        case SDL_TEXTINPUT:
            for (char c : keysFromText(e.text.text)) push(Key::character(c));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                picture_.redraw(window_);
            }
            break;
        default:
            break;
        }
    }
    void push(const Key& k) {
        if (!k.isNone()) keys_.push_back(k);
    }

    // Opened at the first note, so a program that plays nothing never touches the sound device.
    // Without a sound card one quiet line says why nothing is heard.
    SquareWave& audio() {
        if (!audio_) {
            audio_.emplace();
            if (audio_->silent()) {
                std::fprintf(stderr, "%s: no sound device; the music plays in silence\n",
                             title_.c_str());
            }
        }
        return *audio_;
    }

    std::string title_;
    SDL_Window* window_ = nullptr;
    WindowPicture picture_;
    std::deque<Key> keys_;
    SteadyClock clock_;
    std::optional<SquareWave> audio_;
    double lastPump_ = -1;
    bool closed_ = false;
};

} // namespace

std::unique_ptr<GraphicsBackend> makeWindowBackend(const char* title) {
    return std::make_unique<SdlBackend>(title);
}

} // namespace platform::graphics
