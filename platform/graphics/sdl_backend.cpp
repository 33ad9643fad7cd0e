#include "platform/graphics/sdl_backend.h"

#include "platform/graphics/sdl_audio.h"
#include "platform/graphics/sdl_keys.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <optional>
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

class SdlBackend : public GraphicsBackend {
  public:
    explicit SdlBackend(const char* title) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display for the window");
        window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   windowWidth, windowHeight, SDL_WINDOW_RESIZABLE);
        if (!window_) fail("cannot open the window");
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) fail("cannot draw in the window");
        SDL_RenderSetLogicalSize(renderer_, windowWidth, windowHeight); // letterboxed 4:3
        SDL_StartTextInput();
    }
    ~SdlBackend() override {
        audio_.reset();
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit(); // the window closes with the program
    }
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void present(const Framebuffer& fb, const Palette& palette) override {
        ensureTexture(fb.width(), fb.height());
        rgb_.resize(fb.pixels().size());
        for (std::size_t i = 0; i < rgb_.size(); ++i) {
            rgb_[i] = 0xFF000000u | palette[fb.pixels()[i] & 3u];
        }
        SDL_UpdateTexture(texture_, nullptr, rgb_.data(), fb.width() * 4);
        redraw();
    }

    Key waitKey(int timeoutMs) override {
        if (timeoutMs == 0) {
            SDL_Event e;
            while (keys_.empty() && SDL_PollEvent(&e)) handle(e);
        } else {
            waitForKey(timeoutMs);
        }
        if (keys_.empty()) return "";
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

    // Blocks in SDL_WaitEventTimeout, which sleeps in the display connection until an event
    // or the timeout: an idle window costs no processor time.
    void waitForKey(int timeoutMs) {
        const double deadline = timeoutMs < 0 ? 0 : clock_.now() + timeoutMs / 1000.0;
        while (keys_.empty() && !closed_) {
            int ms = -1;
            if (timeoutMs >= 0) {
                // Rounded up: a wait cut to 0 ms would return at once and be asked again.
                ms = static_cast<int>(std::ceil((deadline - clock_.now()) * 1000.0));
                if (ms <= 0) return;
            }
            SDL_Event e;
            const int got = ms < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, ms);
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
            for (char c : keysFromText(e.text.text)) push(keys::character(c));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                redraw();
            }
            break;
        default:
            break;
        }
    }
    void push(const Key& k) {
        if (!k.empty()) keys_.push_back(k);
    }

    void ensureTexture(int w, int h) {
        if (texture_ && w == textureWidth_ && h == textureHeight_) return;
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture_) fail("cannot make the picture");
        textureWidth_ = w;
        textureHeight_ = h;
    }

    void redraw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    // Opened at the first note, so a program that plays nothing never touches the sound device.
    SquareWave& audio() {
        if (!audio_) audio_.emplace();
        return *audio_;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    std::vector<std::uint32_t> rgb_;
    std::deque<Key> keys_;
    SteadyClock clock_;
    std::optional<SquareWave> audio_;
    bool closed_ = false;
};

} // namespace

std::unique_ptr<GraphicsBackend> makeWindowBackend(const char* title) {
    return std::make_unique<SdlBackend>(title);
}

} // namespace platform::graphics
