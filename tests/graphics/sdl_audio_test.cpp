// Sound without a sound card: the square wave falls back to SDL's dummy driver and plays
// silently, so the music keeps its timing and nothing fails.
#include "platform/graphics/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace platform::graphics {
namespace {

TEST(SquareWave, AMissingSoundDriverFallsBackToTheDummyOne) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SquareWave wave;
        EXPECT_TRUE(wave.hasDevice());
        EXPECT_TRUE(wave.silent());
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

// What the process writes to standard error while `run` runs.
template <typename Run> std::string standardErrorOf(Run run) {
    char name[] = "/tmp/sdl_audio_stderr_XXXXXX";
    const int file = ::mkstemp(name);
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file, STDERR_FILENO);
    run();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::string written(static_cast<std::size_t>(::lseek(file, 0, SEEK_END)), '\0');
    ::pread(file, written.data(), written.size(), 0);
    ::close(file);
    ::unlink(name);
    return written;
}

// ALSA with a configuration that knows no card stands for a machine without one, wherever the
// test runs; its library complains on standard error when SDL tries it.
TEST(SquareWave, ASoundLibraryFindingNoCardWritesNothingOnTheTerminal) {
    char config[] = "/tmp/sdl_audio_alsa_XXXXXX";
    ::close(::mkstemp(config));
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", config, 1);
    bool silent = false, device = false;
    const std::string written = standardErrorOf([&] {
        SquareWave wave;
        silent = wave.silent();
        device = wave.hasDevice();
    });
    unsetenv("ALSA_CONFIG_PATH");
    unsetenv("SDL_AUDIODRIVER");
    ::unlink(config);
    EXPECT_EQ(written, "");
    EXPECT_TRUE(silent);
    EXPECT_TRUE(device) << "the dummy driver takes the notes";
}

} // namespace
} // namespace platform::graphics
