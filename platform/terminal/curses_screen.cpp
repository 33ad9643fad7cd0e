/*
 * Shows cells and text through ncurses, while key decoding and the resize signal stay outside it.
 * The constructor settles the locale, the resize watch and the source of the size before newterm,
 * then sets the modes that need a running screen. putCell, putText and eraseAll change only
 * curses' buffer; refreshAll sends the differences to the terminal. Rows and columns count from 1
 * here and are lowered by one for curses.
 */
#include "platform/terminal/curses_screen.h"

#include "platform/colours.h"
#include "platform/cp437.h"
#include "platform/terminal/cell_style.h"
#include "platform/terminal/legacy_glyphs.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <stdexcept>

// Has to come before the include, which declares cchar_t and the wide-character calls only when
// this is set.
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

namespace platform::terminal {

namespace {

// The ACS_ names read a table that curses fills when the terminal is opened, so this works only
// after newterm.
chtype lineChar(const LegacyGlyph& g) {
    switch (g.line) {
    case LineGlyph::Vertical:
        return ACS_VLINE;
    case LineGlyph::Horizontal:
        return ACS_HLINE;
    case LineGlyph::UpperLeft:
        return ACS_ULCORNER;
    case LineGlyph::UpperRight:
        return ACS_URCORNER;
    case LineGlyph::LowerLeft:
        return ACS_LLCORNER;
    case LineGlyph::LowerRight:
        return ACS_LRCORNER;
    case LineGlyph::TeeLeft:
        return ACS_LTEE;
    case LineGlyph::TeeRight:
        return ACS_RTEE;
    case LineGlyph::TeeUp:
        return ACS_BTEE;
    case LineGlyph::TeeDown:
        return ACS_TTEE;
    case LineGlyph::Cross:
        return ACS_PLUS;
    case LineGlyph::Shade:
        return ACS_CKBOARD;
    case LineGlyph::Block:
        return ACS_BLOCK;
    case LineGlyph::ArrowLeft:
        return ACS_LARROW;
    case LineGlyph::ArrowRight:
        return ACS_RARROW;
    case LineGlyph::ArrowUp:
        return ACS_UARROW;
    case LineGlyph::ArrowDown:
        return ACS_DARROW;
    case LineGlyph::Degree:
        return ACS_DEGREE;
    case LineGlyph::PlusMinus:
        return ACS_PLMINUS;
    case LineGlyph::Bullet:
        return ACS_BULLET;
    case LineGlyph::None:
        break;
    }
    // Going through unsigned char keeps a negative char from spreading ones into the attribute
    // bits of the chtype.
    return static_cast<chtype>(static_cast<unsigned char>(g.ascii));
}

bool localeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

} // namespace

CursesScreen::CursesScreen() {
    std::setlocale(LC_ALL, "");      // the terminal's character set, for the wide-character calls
    std::setlocale(LC_NUMERIC, "C"); // numbers keep their point whatever the user's language
    utf8_ = localeIsUtf8();
    watchResizes(); // before curses starts, so that it leaves SIGWINCH to us
    // The size is the terminal's own: LINES and COLUMNS left in the environment by a shell or
    // a script may describe another window.
    use_env(FALSE);
    use_tioctl(TRUE);
    // newterm returns null on failure, where initscr would end the process, so the caller gets an
    // exception to handle.
    if (newterm(nullptr, stdout, stdin) == nullptr)
        throw std::runtime_error("can not use this terminal (is TERM right?)");
    active_ = true;
    raw(); // keys come as bytes: our own decoder reads them, not curses
    noecho();
    nonl();
    keypad(stdscr, FALSE);
    intrflush(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    // Terminals with more than 16 colours are treated as having 16, and those with fewer as having
    // 8.
    if (has_colors() && start_color() == OK) colours_ = COLORS >= 16 ? 16 : 8;
}

// Does nothing unless the screen is active, so it can be called twice. The cursor is made visible
// while curses still runs, before endwin gives the terminal back.
void CursesScreen::shutdown() {
    if (!active_) return;
    active_ = false;
    setCursorVisibility(1);
    endwin();
}

TerminalSize CursesScreen::size() const {
    return {LINES, COLS};
}

// Returns the curses pair for two colour indices, making it on first use. Pair 0, the terminal's
// default colours, is the answer without colour support or when no further pair can be made; that
// failure is not remembered.
int CursesScreen::pairFor(int fg, int bg) {
    if (colours_ == 0) return 0;
    auto found = pairs_.find({fg, bg});
    if (found != pairs_.end()) return found->second;
    // Pair 0 is reserved by curses, so numbering starts at 1: with two pairs stored, the next is
    // 3.
    const int pair = static_cast<int>(pairs_.size()) + 1;
    if (pair >= COLOR_PAIRS ||
        init_pair(static_cast<short>(pair), static_cast<short>(fg), static_cast<short>(bg)) != OK)
        return 0;
    pairs_[{fg, bg}] = pair;
    return pair;
}

void CursesScreen::putCell(int row, int column, const Cell& cell) {
    // Without colours the style is made as for 8, so that a bright foreground still shows as bold.
    const CellStyle style = cellStyle(cell, colours_ == 0 ? 8 : colours_);
    attr_t attr = A_NORMAL;
    if (style.bold) attr |= A_BOLD;
    if (style.blink) attr |= A_BLINK;
    if (colours_ == 0 && dimmed(cell.bg) != Colour::Black)
        attr |= A_REVERSE; // a bar still stands out
    const int pair = pairFor(style.fg, style.bg);
    if (utf8_) {
        // Code 0 would end the string handed to setcchar, so it is drawn as a space.
        const char32_t glyph = cell.ch == 0 ? U' ' : cp437ToUnicode(cell.ch);
        const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
        cchar_t wide{};
        setcchar(&wide, text, attr, static_cast<short>(pair), nullptr);
        mvadd_wch(row - 1, column - 1, &wide);
    } else {
        // Outside UTF-8 the glyph, attributes and pair travel in one chtype, whereas setcchar
        // takes the pair as a separate argument.
        mvaddch(row - 1, column - 1, lineChar(legacyGlyph(cell.ch)) | attr | COLOR_PAIR(pair));
    }
}

void CursesScreen::putText(int row, int column, std::string_view ascii) {
    attrset(A_NORMAL | COLOR_PAIR(pairFor(7, 0)));
    // The length is passed because a string_view need not end in a null character.
    mvaddnstr(row - 1, column - 1, ascii.data(), static_cast<int>(ascii.size()));
    // Puts the window's attributes back to plain, as curses would otherwise merge them into cells
    // drawn later.
    attrset(A_NORMAL);
}

void CursesScreen::eraseAll() {
    // erase only blanks the buffer; clear would also force a full repaint at the next refresh.
    erase();
}

void CursesScreen::resize(TerminalSize size) {
    // Curses does not see SIGWINCH itself, so it learns of a new size here; this also updates the
    // LINES and COLS that size() returns.
    resizeterm(size.rows, size.cols);
}

void CursesScreen::setCursorVisibility(int visibility) {
    // Skips the call when nothing changes, so showing the cursor at each move does not send the
    // same sequence again.
    if (visibility == cursorVisibility_) return;
    cursorVisibility_ = visibility;
    curs_set(visibility);
}

void CursesScreen::showCursorAt(int row, int column) {
    setCursorVisibility(1);
    move(row - 1, column - 1);
}

void CursesScreen::hideCursor() {
    setCursorVisibility(0);
}

void CursesScreen::refreshAll(bool repaint) {
    // Makes the refresh redraw the whole terminal instead of the differences, for when its
    // contents no longer match what curses believes is there.
    if (repaint) clearok(curscr, TRUE);
    refresh();
}

} // namespace platform::terminal
