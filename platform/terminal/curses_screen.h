#pragma once
// The curses session: start, colours and glyphs of cells, cursor, refresh, end.
#include "platform/terminal/resize_watch.h"
#include "platform/text_screen.h"

#include <map>
#include <string_view>
#include <utility>

namespace platform::terminal {

class CursesScreen {
  public:
    CursesScreen(); // throws std::runtime_error when curses can not start
    ~CursesScreen() { shutdown(); }
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

    void putCell(int row, int column, const Cell& cell); // 1-based
    void putText(int row, int column, std::string_view ascii);
    void eraseAll();
    void resize(TerminalSize size);
    void showCursorAt(int row, int column); // 1-based
    void hideCursor();
    void refreshAll(bool repaint); // repaint: the terminal's contents are unknown
    void shutdown();
    TerminalSize size() const; // as curses knows it

  private:
    int pairFor(int fg, int bg);
    void setCursorVisibility(int visibility);

    bool active_ = false;
    bool utf8_ = true;
    int colours_ = 0;
    int cursorVisibility_ = -1;
    std::map<std::pair<int, int>, int> pairs_;
};

} // namespace platform::terminal
