#pragma once
// End-to-end harness: runs a real program in a pseudo-terminal and reads its screen back through
// a terminal emulator (libvterm), as a user would see it.
//
// Use (rows and columns count from 1, as on the programs' own screens):
//
//   e2e::PtySession s;
//   s.start(e2e::programPath("voltex"), {}, {{"LPT1", "out.txt"}});  // args, env, rows, cols, dir
//   ASSERT_TRUE(s.waitForText("Main menu"));          // any row, default timeout
//   s.send(e2e::key::down());                          // raw bytes as a terminal sends them
//   ASSERT_TRUE(s.waitForText("Exit to DOS", 23));     // on row 23
//   EXPECT_EQ(s.cell(11, 14).bg, platform::Colour::Red);
//   EXPECT_EQ(s.textAt(11, 14, 26), "2 Exit to DOS             ");
//   s.sendSignal(SIGTERM);
//   auto end = s.waitExit();                           // end.signal == SIGTERM
//   EXPECT_EQ(s.ttyModes(), s.initialTtyModes());      // terminal restored
//
// A cell's colours are the PC colours that the terminal's colours stand for: the terminal's
// (ANSI) order 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, 8-15
// bright, is the PC's black, red, green, brown, blue, magenta, cyan and light grey, then dark
// grey to white; none is the terminal's default colour. On the default 256-colour terminal the
// bright colours come as themselves (no bold), blinking foregrounds as blink plus the colour;
// on an 8-colour terminal a bright colour comes as its dim one in bold. A colour outside these
// sixteen is a fault of the program: reading such a cell throws std::runtime_error.
//
// Programs are located with programPath(name): the build's bin folder, given to the tests as
// the compile definition E2E_BIN_DIR (link testing_pty and it is set for you).
//
// The child gets TERM=xterm-256color and LANG=C.UTF-8 (LC_ALL is removed), and a HOME of its
// own: an empty scratch folder, removed when the session ends, with XDG_CONFIG_HOME its .config,
// so that no program a test starts reads or writes the settings of the user running the tests.
// The overrides replace these or add to them (e.g. {"TERM", "xterm"} for an 8-colour
// terminal, {"XDG_CONFIG_HOME", folder} for settings kept from one run to the next).
// Waiting never sleeps for a fixed time: every wait blocks in poll() on the terminal until
// output comes or the timeout passes.
#include "platform/colours.h"
#include "testing/pty/scratch_folder.h"
#include "testing/screen_printing.h"

#include <csignal>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace e2e {

// The PC colour that a terminal colour index (0-15, in the terminal's order) stands for; none
// for any other index.
std::optional<platform::Colour> pcColourAt(int terminalIndex);

// The absolute path of a program built into the build's bin folder.
std::string programPath(std::string_view name);

// What the keyboard of an xterm sends (normal cursor-key mode).
namespace key {
std::string f(int n); // F1..F10: ESC O P..S, ESC [ 15~, 17~..21~
inline std::string up() {
    return "\x1b[A";
}
inline std::string down() {
    return "\x1b[B";
}
inline std::string right() {
    return "\x1b[C";
}
inline std::string left() {
    return "\x1b[D";
}
inline std::string esc() {
    return "\x1b";
}
inline std::string enter() {
    return "\r";
}
inline std::string backspace() {
    return "\x7f";
}
inline std::string micro() {
    return "\xc2\xb5";
} // U+00B5 as UTF-8
} // namespace key

// One cell of the emulated screen.
struct CellInfo {
    char32_t ch = U' ';                 // the Unicode character (U' ' for an empty cell)
    std::optional<platform::Colour> fg; // none: the terminal's default colour
    std::optional<platform::Colour> bg;
    bool blink = false;
    bool bold = false;
    bool reverse = false;
};

using EnvOverrides = std::vector<std::pair<std::string, std::string>>;

struct StartOptions {
    std::string program;           // absolute path
    std::vector<std::string> args; // without argv[0]
    EnvOverrides env;              // set in the child (after defaults)
    int rows = 25;
    int cols = 80;
    std::string workingDir; // "" = the test's current folder
    // false: the terminal is the child's stdin, stdout and stderr but not its controlling
    // terminal (a session of its own without one), so closing it sends no SIGHUP.
    bool controllingTerminal = true;
};

struct ExitResult {
    bool ended = false; // false: still running when the timeout passed
    int exitCode = -1;  // when it exited normally
    int signal = 0;     // when a signal ended it
};

class PtySession {
  public:
    PtySession();
    ~PtySession(); // kills a child that is still running
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Starts the program in a fresh terminal of rows x cols. Throws std::runtime_error on failure.
    void start(const StartOptions& options);
    void start(const std::string& program, const std::vector<std::string>& args = {},
               const EnvOverrides& env = {}, int rows = 25, int cols = 80,
               const std::string& workingDir = "");

    // Input, as raw bytes (see namespace key for the special keys).
    void send(std::string_view bytes);

    // Reads what the program wrote into the emulator: waits up to timeoutMs for the first byte,
    // then takes everything that is there. Returns false when nothing came.
    bool pump(int timeoutMs = 0);
    // Pumps until the predicate holds (true) or timeoutMs passed (false). When it holds, the
    // rest of the frame being sent is read too (until 10 ms pass without output), so the
    // whole screen can be checked; the predicate is not looked at again.
    bool waitFor(const std::function<bool(const PtySession&)>& done, int timeoutMs = 3000);
    // Waits until text (UTF-8) shows on row (1-based), or on any row when row == 0.
    bool waitForText(std::string_view text, int row = 0, int timeoutMs = 3000);
    // Pumps until no output came for quietMs (the program has finished drawing).
    void settle(int quietMs = 150);

    // The screen (1-based rows and columns).
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    CellInfo cell(int row, int col) const;
    std::string rowText(int row) const;                     // the whole row, UTF-8
    std::string textAt(int row, int col, int length) const; // length cells from (row, col)
    std::string screenText() const;                         // all rows, each ended by "\n"
    bool contains(std::string_view text) const;             // on any row
    int cursorRow() const;
    int cursorCol() const;
    bool cursorVisible() const { return cursorVisible_; }

    // The terminal window: resize (the child gets SIGWINCH) and signals to the child.
    void resize(int rows, int cols);
    void sendSignal(int sig);
    // Closes the terminal as when its window is closed: the child gets SIGHUP and its reads
    // fail. The screen keeps what was shown; nothing more can be sent or read.
    void closeTerminal();
    // Pumps output until the child ended or timeoutMs passed.
    ExitResult waitExit(int timeoutMs = 3000);
    pid_t pid() const { return pid_; }

    // Every byte the program has written to the terminal so far.
    std::size_t bytesReceived() const { return bytesReceived_; }
    // The terminal's modes like `stty -g` prints them: now, and just before the program started.
    std::string ttyModes() const;
    const std::string& initialTtyModes() const { return initialModes_; }

  private:
    void feed(const char* bytes, std::size_t length);
    bool readAvailable();
    static int onTermProp(int prop, void* value, void* user);

    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    int master_ = -1;
    int slave_ = -1; // kept open so that the modes can be read after the child ended
    int pidFd_ = -1;
    pid_t pid_ = -1;
    std::unique_ptr<ScratchFolder> home_; // the child's HOME
    ExitResult exit_;
    int rows_ = 25;
    int cols_ = 80;
    bool cursorVisible_ = true;
    std::size_t bytesReceived_ = 0;
    std::string initialModes_;
};

// A program run without a terminal: stdin from /dev/null, stdout and stderr into pipes.
struct CapturedRun {
    ExitResult exit;
    std::string out;
    std::string err;
};
CapturedRun runWithoutTerminal(const std::string& program, const std::vector<std::string>& args,
                               int timeoutMs = 5000);

} // namespace e2e
