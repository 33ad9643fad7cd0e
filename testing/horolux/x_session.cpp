/*
 * Runs the real program on a virtual X display of its own and judges it by what its window shows.
 * XSession starts the Xvfb server, RunningProgram starts and ends the program, and xdotool and
 * xwd, run through the shell, find the window, press keys and dump its pixels. The program's time
 * of day comes from libfaketime, given either as a start time or through a file in the scratch
 * folder that can be rewritten while the program runs. Window pictures are scaled back to the
 * program's own size before they are compared, for the first screen with one drawn by a ClockRig
 * in the test process.
 */
#include "testing/horolux/x_session.h"

#include "testing/horolux/clock_rig.h"
#include "testing/horolux/time_at.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare environ.
extern char** environ;

namespace horolux::e2e {
namespace {

using namespace std::chrono_literals;

void stopProcess(pid_t pid) {
    // kill takes 0 or -1 as a whole group of processes, so the pid of a failed fork must not reach
    // it.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    // Gives the process about 2 seconds (100 x 20 ms) to end on SIGTERM before SIGKILL. Either way
    // waitpid collects it, so no zombie is left.
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(20ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

std::string withDisplay(const XSession& x, const std::string& command) {
    return "DISPLAY=" + x.display() + " " + command;
}

} // namespace

std::string shellOutput(const std::string& command, int* status) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::array<char, 4096> buffer;
    // Reads to the end of the output before pclose, so a command that writes much is not cut off
    // by a closed pipe.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        out.append(buffer.data(), n);
    }
    const int result = ::pclose(pipe);
    // A command the shell cannot find gives 127; -1 stands for a shell that did not exit normally.
    if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return out;
}

XSession::XSession() {
    int fds[2];
    // With -displayfd the server picks a free display itself and writes its number and a newline
    // to this pipe, so sessions can run side by side.
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(fds[0]);
        // Xvfb reports the display numbers it tried and found taken: not worth showing. Without
        // -noreset it starts afresh each time its last client leaves (an xdotool or xwd run, a
        // program that ended), and a program connecting just then finds no display.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 2);
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                 "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent has closed its own write end. If Xvfb cannot start, the child's exit closes the
    // last one, read returns 0 and number stays empty, where it would otherwise wait for ever.
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    display_ = ":" + number;
}

XSession::~XSession() {
    stopProcess(pid_);
}

RunningProgram::RunningProgram(const ProgramRun& run) {
    // Inherited variables that the run also names are left out and the run's values added after,
    // so an old value cannot stand beside the new one.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        if (!run.environment.contains(name)) env.push_back(entry);
    }
    for (const auto& [name, value] : run.environment) env.push_back(name + "=" + value);
    pid_ = ::fork();
    if (pid_ == 0) {
        if (!run.output.empty()) {
            // Both streams share one open file and so one write position: their output is
            // interleaved and neither overwrites the other. O_TRUNC drops the output of an earlier
            // run.
            const int fd = ::open(run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        // Holds pointers into the strings of env, which must stay unchanged until execle; the null
        // pointer ends the list.
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        // execle returns only on failure. The child then ends with 127, which waitForExit reports
        // like any exit code, and _exit keeps it from running the test process's exit handlers.
        const std::string path = run.program.string();
        ::execle(path.c_str(), path.c_str(), static_cast<char*>(nullptr), envp.data());
        ::_exit(127);
    }
}

RunningProgram::~RunningProgram() {
    // Once the child has been collected its pid may belong to another process, so it is signalled
    // only while no status is known.
    if (!status_) stopProcess(pid_);
}

std::optional<int> RunningProgram::waitForExit(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!status_) {
        int status = 0;
        // waitpid gives a status once, so it is kept for later calls. A death by signal is counted
        // as shells do: SIGSEGV, 11, gives 139.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        // Tested after waitpid, so even a limit of 0 ms looks at the child once.
        if (std::chrono::steady_clock::now() > end) break;
        std::this_thread::sleep_for(20ms);
    }
    return status_;
}

bool RunningProgram::running() {
    return !waitForExit(0ms);
}

std::optional<std::string> findWindow(const XSession& x, pid_t pid,
                                      std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    do {
        int status = 0;
        std::string out = shellOutput(
            withDisplay(x, "xdotool search --onlyvisible --pid " + std::to_string(pid)) +
                " 2>/dev/null",
            &status);
        // xdotool prints one window id a line; the first is taken.
        if (status == 0 && !out.empty()) return out.substr(0, out.find('\n'));
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

bool windowExists(const XSession& x, const std::string& window) {
    int status = 0;
    shellOutput(withDisplay(x, "xdotool getwindowname " + window) + " >/dev/null 2>&1", &status);
    return status == 0;
}

void pressKey(const XSession& x, const std::string& window, const std::string& keyName) {
    // --sync waits until the window has the focus. The key names no window and goes to the one in
    // focus, so it must not be sent earlier.
    shellOutput(withDisplay(x, "xdotool windowfocus --sync " + window + " key " + keyName) +
                " 2>/dev/null");
}

namespace {

// A 32-bit field of an XWD header, which is written most significant byte first.
std::uint32_t headerField(const std::string& file, std::size_t index) {
    // Field 4, the width, lies in bytes 16 to 19: 00 00 02 80 gives 640.
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(file[index * 4 + i]);
    return v;
}

// A mask of 0x00FF00 gives 8. The test for 0 keeps an empty mask from looping for ever.
int lowestBit(std::uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1u)) mask >>= 1, ++shift;
    return shift;
}

// The picture of an XWD window dump in a true-colour visual of 24 or 32 bits per pixel.
std::optional<testing::Picture> readXwd(const std::string& file) {
    // headerField does not check its index, so a file shorter than the header is turned away
    // first.
    if (file.size() < 100) return std::nullopt;
    const std::uint32_t headerSize = headerField(file, 0), width = headerField(file, 4),
                        height = headerField(file, 5), msbFirst = headerField(file, 7),
                        bitsPerPixel = headerField(file, 11), bytesPerLine = headerField(file, 12),
                        masks[3] = {headerField(file, 14), headerField(file, 15),
                                    headerField(file, 16)},
                        colours = headerField(file, 19);
    // The pixels come after the header and a colour map of 12 bytes an entry: a header of 107
    // bytes and 256 colours put them at 3179.
    const std::size_t start = headerSize + colours * 12u, bytes = bitsPerPixel / 8;
    // Rows are bytesPerLine apart, which may include padding. Widening height keeps the product
    // from wrapping at 32 bits.
    if ((bytes != 3 && bytes != 4) || file.size() < start + std::size_t{height} * bytesPerLine) {
        return std::nullopt;
    }
    testing::Picture p{static_cast<int>(width), static_cast<int>(height), {}};
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t at = start + std::size_t{y} * bytesPerLine + x * bytes;
            std::uint32_t v = 0;
            for (std::size_t i = 0; i < bytes; ++i) {
                // Takes the most significant byte first in either order: with msbFirst 0, the
                // bytes 33 22 11 00 give 0x00112233.
                const auto byte =
                    static_cast<unsigned char>(file[at + (msbFirst ? i : bytes - 1 - i)]);
                v = v << 8 | byte;
            }
            std::uint32_t rgb = 0;
            // The masks come in the order red, green, blue, so each step moves the earlier colours
            // up a byte: 0x11, 0x1122, 0x112233.
            for (std::uint32_t mask : masks)
                rgb = rgb << 8 | ((v & mask) >> lowestBit(mask) & 0xFF);
            p.rgb.push_back(rgb);
        }
    }
    return p;
}

} // namespace

std::optional<testing::Picture> screenshot(const XSession& x, const std::string& window,
                                           const std::filesystem::path& scratch) {
    const auto file = scratch / "window.xwd";
    // A dump left by an earlier call must not be read as this one's.
    std::filesystem::remove(file);
    int status = 0;
    shellOutput(withDisplay(x, "xwd -silent -id " + window + " -out " + file.string()) +
                    " 2>/dev/null",
                &status);
    if (status != 0) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return readXwd(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Takes the pixel at the middle of each enlarged block. From 960 to 320 wide, x = 1 gives 1.5 * 3
// = 4.5, so column 4 of the block 3 to 5.
testing::Picture unscaled(const testing::Picture& window, int width, int height) {
    testing::Picture p{width, height, {}};
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>((y + 0.5) * window.height / height);
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>((x + 0.5) * window.width / width);
            p.rgb.push_back(window.rgb[static_cast<std::size_t>(sy * window.width + sx)]);
        }
    }
    return p;
}

std::filesystem::path fakeTimeLibrary() {
    return HOROLUX_FAKETIME_LIBRARY;
}

namespace {

// A sanitized build of the program must accept libfaketime in front of its own runtime, and
// the leak check at exit is left out: SDL's system libraries keep a few blocks that no
// suppression can name, and the check itself stalls under libfaketime.
std::string sanitizerOptions() {
    // The added options come last because the sanitizer lets a later value win; the leading colon
    // does no harm when none were given.
    const char* given = std::getenv("ASAN_OPTIONS");
    return std::string(given ? given : "") + ":verify_asan_link_order=0:detect_leaks=0";
}

} // namespace

namespace {

ProgramRun clockRunWith(const std::filesystem::path& program, const XSession& x,
                        std::map<std::string, std::string> faketime,
                        const std::filesystem::path& scratch,
                        const std::map<std::string, std::string>& extra) {
    ProgramRun run{program,
                   {{"DISPLAY", x.display()},
                    {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},
                    {"LD_PRELOAD", fakeTimeLibrary().string()},
                    {"ASAN_OPTIONS", sanitizerOptions()},
                    {"HOROLUX_MUSIC_LOG", (scratch / "music.log").string()}},
                   scratch / "program.log"};
    // merge keeps a value that is already there, so faketime can add variables but not replace
    // those above. extra is assigned after it and overrides both.
    run.environment.merge(faketime);
    for (const auto& [name, value] : extra) run.environment[name] = value;
    return run;
}

std::filesystem::path clockTimeFile(const std::filesystem::path& scratch) {
    return scratch / "faketime.rc";
}

// "hh:mm:ss" on 22 December 2026.
platform::ClockTime clockTimeOf(const std::string& time) {
    int hour = 0, minute = 0, second = 0;
    // All three numbers are needed: "17:42" throws.
    if (std::sscanf(time.c_str(), "%d:%d:%d", &hour, &minute, &second) != 3) {
        throw std::invalid_argument("not a time of day: " + time);
    }
    return testing::at(hour, minute, second);
}

// A clock time in local time, as the programs see it.
std::chrono::system_clock::time_point momentOf(const platform::ClockTime& t) {
    std::tm moment{};
    // tm counts years from 1900 and months from 0, so December 2026 is 126 and 11.
    moment.tm_year = t.year - 1900;
    moment.tm_mon = t.month - 1;
    moment.tm_mday = t.day;
    moment.tm_hour = t.hour;
    moment.tm_min = t.minute;
    moment.tm_sec = t.second;
    // Lets mktime find out whether daylight saving time holds on that date.
    moment.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&moment));
}

// Written beside and renamed, so the program never reads half a line.
void writeClockFile(const std::filesystem::path& scratch, const char* text) {
    const auto file = clockTimeFile(scratch);
    const auto next = std::filesystem::path(file).concat(".new");
    // The temporary stream is closed at the end of this statement, so the text is complete before
    // the rename.
    std::ofstream(next) << text;
    std::filesystem::rename(next, file);
}

// The clock of a settableClockRun stands still at `time` (a date and time without an offset).
void holdClockAt(const std::filesystem::path& scratch, const std::string& time) {
    const platform::ClockTime t = clockTimeOf(time);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d\n", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    writeClockFile(scratch, text);
}

} // namespace

ProgramRun clockRun(const std::filesystem::path& program, const XSession& x,
                    const std::string& time, const std::filesystem::path& scratch,
                    const std::map<std::string, std::string>& extra) {
    // The @ makes libfaketime start at this time and run on; without it the clock would stand
    // still.
    return clockRunWith(program, x, {{"FAKETIME", "@2026-12-22 " + time}}, scratch, extra);
}

ProgramRun settableClockRun(const std::filesystem::path& program, const XSession& x,
                            const std::string& time, const std::filesystem::path& scratch,
                            const std::map<std::string, std::string>& extra) {
    // The file must be there before the program starts and first asks for the time.
    holdClockAt(scratch, time);
    // FAKETIME itself would take the place of the file.
    if (std::getenv("FAKETIME")) throw std::runtime_error("FAKETIME is set for the tests");
    // FAKETIME_NO_CACHE makes libfaketime read the file at each request, so a new time shows
    // without waiting for a cache to run out.
    return clockRunWith(
        program, x,
        {{"FAKETIME_TIMESTAMP_FILE", clockTimeFile(scratch).string()}, {"FAKETIME_NO_CACHE", "1"}},
        scratch, extra);
}

void setClockTime(const std::filesystem::path& scratch, const std::string& time) {
    // An offset from the real clock sets the held clock running from `time`. With 10:00:00 real
    // time on the same day, 11:59:58 writes +7198.000; the sign marks it as an offset.
    const std::chrono::duration<double> offset =
        momentOf(clockTimeOf(time)) - std::chrono::system_clock::now();
    char text[64];
    std::snprintf(text, sizeof text, "%+.3f\n", offset.count());
    writeClockFile(scratch, text);
}

bool waitForShown(const XSession& x, const std::string& window,
                  const std::filesystem::path& scratch, int width,
                  const std::function<bool(const testing::Picture&)>& seen,
                  std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    do {
        const auto picture = screenshot(x, window, scratch);
        // A failed screenshot counts as not shown yet and is tried again until the limit.
        if (picture && seen(unscaled(*picture, width, 200))) return true;
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

bool waitForFirstClockScreen(const XSession& x, const std::string& window,
                             const std::filesystem::path& scratch, const std::string& time,
                             std::chrono::milliseconds limit) {
    // The rig draws the expected screen in this process on its fake clock, so the half second
    // costs no real waiting.
    testing::ClockRig rig(clockTimeOf(time));
    rig.runUntil(0.5); // the first pass draws the time it found
    const testing::Picture first =
        testing::pictureOf(rig.graphics.framebuffer(), rig.graphics.palette());
    return waitForShown(
        x, window, scratch, first.width,
        [&](const testing::Picture& shown) { return testing::differingPixels(shown, first) == 0; },
        limit);
}

std::vector<std::string> fileLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    // A file that cannot be opened gives an empty list, and a last line without a newline still
    // counts.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace horolux::e2e
