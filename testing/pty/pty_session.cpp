/*
 * Runs a program in a pseudo-terminal and plays the terminal for it. start() opens the terminal,
 * sets up a libvterm emulator and launches the child, so it must come before the calls that wait
 * or read the screen. The child's output reaches the emulator through readAvailable() and feed(),
 * whether pump(), send() or waitExit() asked for it, and the screen getters show the state as of
 * the last such read. The descriptors, the emulator and the child belong to the session until its
 * destructor.
 */
#include "testing/pty/pty_session.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

#include "testing/pty/child_launch.h"
#include "testing/pty/tty_modes.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// A terminal program sends one frame in several writes, microseconds apart: output counts as
// finished after this long without a byte.
constexpr int finishQuietMs = 10;
// A program that takes no input for this long is stuck: send() gives up.
constexpr int sendTimeoutMs = 5000;

// Never negative, because poll() takes a negative timeout as no limit. Parts of a millisecond are
// cut off: with 0.6 ms left the result is 0 and callers treat the deadline as passed.
int msLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The PC colour a cell's colour stands for; none for the terminal's default.
std::optional<platform::Colour> pcColourOf(const VTermColor& c) {
    // A default colour can be of the RGB kind as well, so this test has to come before the one
    // that throws.
    if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return std::nullopt;
    if (!VTERM_COLOR_IS_INDEXED(&c))
        throw std::runtime_error("the terminal shows an RGB colour, which no program sends");
    const std::optional<platform::Colour> colour = pcColourAt(c.indexed.idx);
    if (!colour) {
        throw std::runtime_error("the terminal shows colour " + std::to_string(c.indexed.idx) +
                                 ", none of the sixteen");
    }
    return colour;
}

// write() may take only part of the bytes, so the rest is offered again. An error other than EINTR
// ends the loop without a report.
void writeAll(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        ssize_t n = ::write(fd, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        length -= static_cast<std::size_t>(n);
    }
}

// libvterm calls this from inside vterm_input_write() when the program's output asks the terminal
// something, such as the cursor position. The user pointer is the address of master_, so the value
// current at that moment is used.
void answerTerminalQuery(const char* bytes, std::size_t length, void* user) {
    writeAll(*static_cast<int*>(user), bytes, length);
}

} // namespace

std::optional<platform::Colour> pcColourAt(int terminalIndex) {
    for (const platform::ColourLook& look : platform::colourLooks) {
        if (look.terminalIndex == terminalIndex) return look.colour;
    }
    return std::nullopt;
}

std::string programPath(std::string_view name) {
    return std::string(E2E_BIN_DIR) + "/" + std::string(name);
}

std::string key::f(int n) {
    static const char* const codes[] = {"\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",   "\x1b[15~",
                                        "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~"};
    // The table starts at F1, hence n - 1 below: 5 picks codes[4], "ESC [ 15~".
    if (n < 1 || n > 10) throw std::out_of_range("F-key number");
    return codes[n - 1];
}

PtySession::PtySession() = default;

PtySession::~PtySession() {
    // Once waitExit() has reaped the child, its pid may belong to another process, so it must not
    // be signalled. SIGKILL can not be caught, and waitpid() then leaves no zombie behind.
    if (pid_ > 0 && !exit_.ended) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (pidFd_ >= 0) ::close(pidFd_);
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    if (vt_ != nullptr) vterm_free(vt_);
}

void PtySession::start(const StartOptions& options) {
    if (pid_ > 0) throw std::logic_error("PtySession already started");
    rows_ = options.rows;
    cols_ = options.cols;
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows_);
    size.ws_col = static_cast<unsigned short>(cols_);
    if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
        throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    // Read before the launch, while the program can not have changed anything yet.
    initialModes_ = formatTtyModes(slave_);

    vt_ = vterm_new(rows_, cols_);
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, answerTerminalQuery, &master_);
    screen_ = vterm_obtain_screen(vt_);
    // libvterm keeps a pointer to this table, so it must outlive the call. All sessions share it;
    // each passes itself as the user data.
    static const VTermScreenCallbacks callbacks = [] {
        VTermScreenCallbacks c{};
        c.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
            return onTermProp(prop, value, user);
        };
        return c;
    }();
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);

    home_ = childHome();
    pid_ = launchInTerminal(options, home_->path(), slave_, master_);
    // A pidfd turns readable when the process ends, which lets waitExit() poll for it. If the call
    // fails the value is -1 and waitExit() looks at intervals instead.
    pidFd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
}

void PtySession::start(const std::string& program, const std::vector<std::string>& args,
                       const EnvOverrides& env, int rows, int cols, const std::string& workingDir) {
    start(StartOptions{program, args, env, rows, cols, workingDir});
}

int PtySession::onTermProp(int prop, void* value, void* user) {
    auto* self = static_cast<PtySession*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE)
        self->cursorVisible_ = static_cast<VTermValue*>(value)->boolean != 0;
    return 1;
}

void PtySession::send(std::string_view bytes) {
    // The program's output is read meanwhile: a program that writes while a long input is
    // sent would otherwise block, and the input with it.
    while (!bytes.empty() && master_ >= 0) {
        pollfd p{master_, POLLIN | POLLOUT, 0};
        // The limit holds for each wait, not for the whole input: a slow program that keeps taking
        // bytes may need longer in total.
        if (::poll(&p, 1, sendTimeoutMs) <= 0) return;
        if ((p.revents & POLLIN) != 0) readAvailable();
        if ((p.revents & POLLOUT) != 0) {
            // The master does not block, so a long input goes in pieces: if 4000 of 10000 bytes
            // are taken, 6000 stay for the next round.
            const ssize_t n = ::write(master_, bytes.data(), bytes.size());
            if (n > 0) bytes.remove_prefix(static_cast<std::size_t>(n));
            if (n < 0 && errno != EINTR && errno != EAGAIN) return;
        } else if ((p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            return;
        }
    }
}

void PtySession::feed(const char* bytes, std::size_t length) {
    bytesReceived_ += length;
    vterm_input_write(vt_, bytes, length);
}

bool PtySession::readAvailable() {
    bool any = false;
    char buffer[8192];
    for (;;) {
        pollfd p{master_, POLLIN, 0};
        // A zero timeout only asks whether bytes are waiting, so the loop ends as soon as the
        // terminal is drained.
        if (::poll(&p, 1, 0) <= 0 || (p.revents & POLLIN) == 0) return any;
        ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return any;
        feed(buffer, static_cast<std::size_t>(n));
        any = true;
    }
}

bool PtySession::pump(int timeoutMs) {
    pollfd p{master_, POLLIN, 0};
    int ready = ::poll(&p, 1, timeoutMs);
    if (ready <= 0 || (p.revents & POLLIN) == 0) return false;
    return readAvailable();
}

bool PtySession::waitFor(const std::function<bool(const PtySession&)>& done, int timeoutMs) {
    // The deadline is fixed once, so output that keeps coming does not extend it. The predicate is
    // tested before the time, so even a timeout of 0 gives it one look at what has already
    // arrived.
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    readAvailable();
    while (!done(*this)) {
        int left = msLeft(deadline);
        if (left == 0) return false;
        pump(left);
    }
    settle(finishQuietMs); // the rest of the frame that made the predicate true
    return true;
}

bool PtySession::waitForText(std::string_view text, int row, int timeoutMs) {
    std::string wanted(text);
    return waitFor(
        [&](const PtySession& s) {
            return row == 0 ? s.contains(wanted) : s.rowText(row).find(wanted) != std::string::npos;
        },
        timeoutMs);
}

void PtySession::settle(int quietMs) {
    // Each batch of output starts the quiet period again; only a full quietMs without any ends the
    // loop.
    while (pump(quietMs)) {
    }
}

CellInfo PtySession::cell(int row, int col) const {
    VTermScreenCell c{};
    VTermPos pos{row - 1, col - 1};
    CellInfo info;
    // Outside the screen the answer is a blank cell in default colours, not an error.
    if (row < 1 || row > rows_ || col < 1 || col > cols_) return info;
    vterm_screen_get_cell(screen_, pos, &c);
    info.ch = c.chars[0] == 0 ? U' ' : static_cast<char32_t>(c.chars[0]);
    info.fg = pcColourOf(c.fg);
    info.bg = pcColourOf(c.bg);
    info.blink = c.attrs.blink != 0;
    info.bold = c.attrs.bold != 0;
    info.reverse = c.attrs.reverse != 0;
    return info;
}

std::string PtySession::textAt(int row, int col, int length) const {
    std::string text;
    // Stops at the right edge: on 80 columns, 10 cells from column 75 give the 6 cells 75 to 80.
    for (int c = col; c < col + length && c <= cols_; ++c)
        platform::appendUtf8(text, cell(row, c).ch);
    return text;
}

std::string PtySession::rowText(int row) const {
    return textAt(row, 1, cols_);
}

std::string PtySession::screenText() const {
    std::string text;
    for (int r = 1; r <= rows_; ++r) text += rowText(r) + "\n";
    return text;
}

bool PtySession::contains(std::string_view text) const {
    // Rows are searched one at a time, so text that wraps onto the next row is not found.
    for (int r = 1; r <= rows_; ++r)
        if (rowText(r).find(text) != std::string::npos) return true;
    return false;
}

int PtySession::cursorRow() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    // libvterm counts from 0, the session from 1.
    return pos.row + 1;
}

int PtySession::cursorCol() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col + 1;
}

void PtySession::resize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    // The emulator changes size before the child hears of it, so what the child redraws meets a
    // screen of the new size.
    vterm_set_size(vt_, rows, cols);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    ::ioctl(master_, TIOCSWINSZ, &size); // the kernel sends SIGWINCH to the child
}

void PtySession::closeTerminal() {
    if (master_ < 0) return;
    ::close(master_);
    // poll() ignores a negative descriptor, so later reads find nothing, and the destructor does
    // not close it twice.
    master_ = -1;
}

void PtySession::sendSignal(int sig) {
    if (pid_ > 0 && !exit_.ended) ::kill(pid_, sig);
}

ExitResult PtySession::waitExit(int timeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!exit_.ended) {
        int status = 0;
        // WNOHANG keeps the timeout in force. A successful call reaps the child, so the result is
        // stored in exit_ and later calls return it without waiting again.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            exit_.ended = true;
            exit_.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            exit_.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            break;
        }
        int left = msLeft(deadline);
        if (left == 0) break;
        // Wake on output or on the child's end; without a pidfd look again every 10 ms.
        pollfd p[2] = {{master_, POLLIN, 0}, {pidFd_, POLLIN, 0}};
        int ready = ::poll(p, pidFd_ >= 0 ? 2 : 1, pidFd_ >= 0 ? left : std::min(left, 10));
        if (ready > 0 && (p[0].revents & POLLIN) != 0) readAvailable();
    }
    // Takes in what the child wrote just before it ended, so that its last output is on the
    // screen.
    readAvailable();
    return exit_;
}

std::string PtySession::ttyModes() const {
    return formatTtyModes(slave_);
}

} // namespace e2e
