#include "platform/graphics/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace platform::graphics {

namespace {

constexpr Sint16 amplitude = 6000; // a quiet square wave: the speaker was never loud

// Standard error sent to /dev/null for the object's life (this thread's writes and any other's).
class QuietStandardError {
  public:
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;
};

} // namespace

bool SquareWave::open() {
    SDL_AudioSpec want{};
    want.freq = rate_;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SquareWave::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return false;
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SquareWave::SquareWave() {
    // The sound libraries behind SDL write their complaints about a missing card straight to
    // standard error, a dozen lines over the terminal the program was started from.
    const QuietStandardError quiet;
    // With no sound card the default driver may start but fail to open a device: the dummy
    // driver then consumes the sound, and the music keeps its timing on our own clock anyway.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && open()) return;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    dummy_ = SDL_AudioInit("dummy") == 0;
    if (dummy_) open();
}

SquareWave::~SquareWave() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (dummy_) {
        SDL_AudioQuit(); // started by hand, outside the subsystem count
    } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SquareWave::play(const Note& note) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    step_ = note.frequencyHz / rate_;
    remaining_ = note.frequencyHz > 0 ? std::lround(note.soundingSeconds * rate_) : 0;
    SDL_UnlockAudioDevice(device_);
}

void SquareWave::fill(void* self, Uint8* stream, int bytes) {
    auto& w = *static_cast<SquareWave*>(self);
    auto* out = reinterpret_cast<Sint16*>(stream);
    const int samples = bytes / static_cast<int>(sizeof(Sint16));
    for (int i = 0; i < samples; ++i) {
        if (w.remaining_ <= 0) {
            out[i] = 0;
            continue;
        }
        --w.remaining_;
        w.phase_ += w.step_;
        w.phase_ -= std::floor(w.phase_);
        out[i] = w.phase_ < 0.5 ? amplitude : static_cast<Sint16>(-amplitude);
    }
}

} // namespace platform::graphics
