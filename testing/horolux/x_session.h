#pragma once
// A virtual X display (Xvfb) and the clock program running on it with the time of day set by
// libfaketime, keys typed with xdotool and the window read back with xwd.
#include "testing/horolux/picture.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace horolux::e2e {

// Runs a command through /bin/sh and gives its standard output; status in *status.
std::string shellOutput(const std::string& command, int* status = nullptr);

class XSession {
  public:
    XSession(); // starts Xvfb on a free display number
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

struct ProgramRun {
    std::filesystem::path program;
    std::map<std::string, std::string> environment; // added to this process's own
    std::filesystem::path output;                   // its stdout and stderr
};

class RunningProgram {
  public:
    explicit RunningProgram(const ProgramRun& run);
    ~RunningProgram(); // ends the program if it still runs
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t pid() const { return pid_; }
    // The exit status once the program ended within `limit`, else nothing.
    std::optional<int> waitForExit(std::chrono::milliseconds limit);
    bool running();

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// The program's window on the display, once it shows one within `limit`.
std::optional<std::string> findWindow(const XSession& x, pid_t pid,
                                      std::chrono::milliseconds limit);
bool windowExists(const XSession& x, const std::string& window);
void pressKey(const XSession& x, const std::string& window, const std::string& keyName);
// The window's contents as the user sees them.
std::optional<testing::Picture> screenshot(const XSession& x, const std::string& window,
                                           const std::filesystem::path& scratch);

// A window picture brought back to the screen's own pixels (width x height), each pixel taken
// from the middle of its scaled block.
testing::Picture unscaled(const testing::Picture& window, int width, int height);

// The libfaketime library, as found when the build was configured.
std::filesystem::path fakeTimeLibrary();

// The clock program on the display with the time of day at "hh:mm:ss" on 22 December 2026
// (through libfaketime; the monotonic clock stays real), its tunes logged to
// <scratch>/music.log and its output to <scratch>/program.log. `extra` is added to the
// environment.
ProgramRun clockRun(const std::filesystem::path& program, const XSession& x,
                    const std::string& time, const std::filesystem::path& scratch,
                    const std::map<std::string, std::string>& extra = {});

// As clockRun, but the time of day is kept in <scratch>/faketime.rc, which the program reads at
// every look at the clock, so that setClockTime can move it while the program runs. Until then
// the clock stands still at `time`: the program's first look at it finds `time` however long
// the start takes on a loaded machine. A window shows before the program first looks at its
// clock, so a test waits for the first clock screen (waitForFirstClockScreen) and only then
// sets the moment it needs.
ProgramRun settableClockRun(const std::filesystem::path& program, const XSession& x,
                            const std::string& time, const std::filesystem::path& scratch,
                            const std::map<std::string, std::string>& extra = {});

// Sets the clock of a settableClockRun with this scratch folder to "hh:mm:ss" on 22 December
// 2026, from now on; it runs from there.
void setClockTime(const std::filesystem::path& scratch, const std::string& time);

// Waits until the window, brought back to a screen of `width` x 200 pixels, passes `seen`;
// false when `limit` passed first.
bool waitForShown(const XSession& x, const std::string& window,
                  const std::filesystem::path& scratch, int width,
                  const std::function<bool(const testing::Picture&)>& seen,
                  std::chrono::milliseconds limit);

// Waits until the window of a settableClockRun whose clock stands at `time` shows the clock
// screen as the clock draws it first at that moment: the program has looked at its clock and
// drawn what it found. False when `limit` passed first.
bool waitForFirstClockScreen(const XSession& x, const std::string& window,
                             const std::filesystem::path& scratch, const std::string& time,
                             std::chrono::milliseconds limit);

// The lines of a text file (the music log), none when it does not exist.
std::vector<std::string> fileLines(const std::filesystem::path& file);

} // namespace horolux::e2e
