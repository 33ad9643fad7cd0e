#pragma once
// A square wave on the sound device, one note at a time; silent when there is no device.
#include "platform/graphics/graphics.h"

#include <SDL.h>

namespace platform::graphics {

class SquareWave {
  public:
    // Opens the device, or falls back to SDL's dummy driver, or stays silent. The sound drivers'
    // own complaints about a missing card are kept off the terminal.
    SquareWave();
    ~SquareWave();
    SquareWave(const SquareWave&) = delete;
    SquareWave& operator=(const SquareWave&) = delete;

    void play(const Note& note); // replaces the sounding note
    bool hasDevice() const { return device_ != 0; }
    bool silent() const { return dummy_ || device_ == 0; } // no sound card to be heard

  private:
    static void fill(void* self, Uint8* stream, int bytes);
    bool open();

    SDL_AudioDeviceID device_ = 0;
    bool dummy_ = false; // the dummy driver was started directly
    int rate_ = 48000;
    // Shared with the audio thread under SDL_LockAudioDevice.
    double phase_ = 0;
    double step_ = 0;    // cycles per sample
    long remaining_ = 0; // samples still to sound
};

} // namespace platform::graphics
