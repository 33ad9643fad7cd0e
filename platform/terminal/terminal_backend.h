#pragma once
// The terminal back end: shows a ScreenGrid on the terminal through ncursesw and reads keys.
// The 80 x 25 screen is centred in a larger terminal and shown 24 rows at a time in a terminal
// one row short (screen_view.h says which rows); a smaller one shows a notice until it is made
// large enough, then everything is drawn again.
#include "platform/screen_grid.h"
#include "platform/terminal/curses_screen.h"
#include "platform/terminal/key_input.h"
#include "platform/terminal/screen_view.h"
#include "platform/text_screen.h"

#include <optional>
#include <vector>

namespace platform::terminal {

class TerminalBackend : public ConsoleBackend {
  public:
    // Starts the curses screen on stdin and stdout; throws std::runtime_error when the terminal
    // type is unknown.
    explicit TerminalBackend(const ScreenGrid& grid);
    ~TerminalBackend() override = default;

    void present(const CursorState& cursor) override;
    Key waitKey(int timeoutMs) override;
    // Gives the terminal back (also done on destruction); safe to call more than once.
    void shutdown() { screen_.shutdown(); }

  private:
    bool fits() const { return view_.has_value(); }
    void applyResize();
    void chooseView();
    void drawGrid();
    void drawNotice();
    void placeCursor();
    void show();

    const ScreenGrid& grid_;
    CursesScreen screen_;
    KeyInput input_;
    std::vector<Cell> shown_; // what the terminal shows now, to send only changed cells
    bool shownValid_ = false;
    bool noticeShown_ = false;
    bool repaint_ = false;
    CursorState cursor_;
    TerminalSize size_;
    std::optional<ScreenView> view_; // none while the terminal is too small
};

} // namespace platform::terminal
