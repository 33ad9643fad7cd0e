/*
 * Draws a grid of cells on the terminal through curses and waits for keys, keeping a copy of the
 * cells sent so that unchanged ones are skipped. Both present() and a resize seen by waitKey()
 * lead to show(), which chooses the view and then draws either the grid with its cursor or the
 * notice. The view has to be chosen first, because drawGrid() and placeCursor() read view_ without
 * testing it.
 */
#include "platform/terminal/terminal_backend.h"

#include "platform/interrupt.h"
#include "platform/terminal/deadline.h"
#include "platform/terminal/screen_view.h"
#include "platform/terminal/size_notice.h"

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace platform::terminal {

namespace {

constexpr char ctrlC = 3;

} // namespace

// The curses screen is a member declared before size_, so it is already up when its size is read
// here.
TerminalBackend::TerminalBackend(const ScreenGrid& grid)
    : grid_(grid), input_(STDIN_FILENO), size_(screen_.size()) {
    chooseView();
}

void TerminalBackend::applyResize() {
    const TerminalSize size = querySize(STDOUT_FILENO);
    if (size.rows <= 0 || size.cols <= 0) return;
    size_ = size;
    screen_.resize(size);
    screen_.eraseAll();
    shownValid_ = false;
    noticeShown_ = false; // a notice gives the new size
    repaint_ = true;
}

// A different view moves every cell on the terminal: what was shown is wiped and drawn afresh.
void TerminalBackend::chooseView() {
    const auto view = screenView({grid_.rows(), grid_.columns()}, size_, cursor_.row);
    // Only a change between two views is handled here; coming back from the notice, show() does
    // the wiping.
    if (view && view_ && *view != *view_) {
        screen_.eraseAll();
        shownValid_ = false;
    }
    view_ = view;
}

void TerminalBackend::drawGrid() {
    const int rows = grid_.rows();
    const int cols = grid_.columns();
    shown_.resize(static_cast<std::size_t>(rows * cols));
    const ScreenView& view = *view_;
    for (int r = view.firstRow; r < view.firstRow + view.rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const Cell& cell = grid_.at(r, c);
            // Row by row from 0: with 80 columns, row 2, column 1 is entry 80.
            Cell& shown = shown_[static_cast<std::size_t>((r - 1) * cols + c - 1)];
            if (shownValid_ && shown == cell) continue;
            screen_.putCell(view.terminalRow + r - view.firstRow, view.terminalColumn + c - 1,
                            cell);
            shown = cell;
        }
    }
    shownValid_ = true;
}

void TerminalBackend::drawNotice() {
    if (noticeShown_) return;
    screen_.eraseAll();
    const auto lines = sizeNotice(smallestTerminalFor({grid_.rows(), grid_.columns()}), size_);
    for (std::size_t i = 0; i < lines.size(); ++i)
        screen_.putText(static_cast<int>(i) + 1, 1, lines[i]);
    screen_.hideCursor();
    noticeShown_ = true;
    shownValid_ = false;
}

void TerminalBackend::placeCursor() {
    if (!cursor_.visible) return screen_.hideCursor();
    const ScreenView& view = *view_;
    const int row = std::clamp(cursor_.row, view.firstRow, view.firstRow + view.rows - 1);
    // After the last of 80 columns is written the cursor may be at 81; it is shown on 80.
    const int column = std::clamp(cursor_.column, 1, grid_.columns());
    screen_.showCursorAt(view.terminalRow + row - view.firstRow, view.terminalColumn + column - 1);
}

void TerminalBackend::show() {
    chooseView();
    if (fits()) {
        if (noticeShown_) screen_.eraseAll();
        noticeShown_ = false;
        drawGrid();
        placeCursor();
    } else {
        drawNotice();
    }
    screen_.refreshAll(repaint_);
    repaint_ = false;
}

void TerminalBackend::present(const CursorState& cursor) {
    cursor_ = cursor;
    if (takeResize()) applyResize();
    show();
}

Key TerminalBackend::waitKey(int timeoutMs) {
    // Fixed once, so that resizes and dropped keys do not lengthen the wait. A negative timeout
    // never uses it.
    const auto deadline = MonotonicClock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        const Key key = input_.wait(timeoutMs < 0 ? -1 : msUntil(deadline));
        if (takeResize()) {
            applyResize();
            show();
        }
        // Tested before the notice drops keys, so the break key also works in a terminal that is
        // too small.
        if (key == Key::character(ctrlC)) {
            requestInterrupt(SIGINT); // the keyboard's break key
            return {};
        }
        if (!key.isNone() && fits()) return key; // keys typed at the notice are dropped
        if (interruptPending()) return {};
        if (timeoutMs >= 0 && msUntil(deadline) == 0) return {};
    }
}

} // namespace platform::terminal
