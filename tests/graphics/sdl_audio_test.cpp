// Sound without a sound card: the square wave falls back to SDL's dummy driver and plays
// silently, so the music keeps its timing and nothing fails.
#include "platform/graphics/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform::graphics {
namespace {

TEST(SquareWave, AMissingSoundDriverFallsBackToTheDummyOne) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SquareWave wave;
        EXPECT_TRUE(wave.hasDevice());
        Note a;
        a.frequencyHz = 440;
        a.lengthSeconds = 0.05;
        a.soundingSeconds = 0.05;
        wave.play(a);
        Note rest;
        wave.play(rest);
        SDL_Delay(20); // the device's thread runs its callback meanwhile
    }
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace platform::graphics
